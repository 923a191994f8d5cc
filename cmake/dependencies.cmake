# What the libraries need. The sample, the tests and the benchmarks find their own packages where
# they are built, so that a project that takes only the libraries needs only these.
macro(wallkeep_find package)
    find_package(${package} ${ARGN} REQUIRED)
endmacro()
include(${CMAKE_CURRENT_LIST_DIR}/library_dependencies.cmake)
