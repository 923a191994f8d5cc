# find_package(Wallkeep CONFIG) gives one imported target for each library, Wallkeep::base to
# Wallkeep::presentation, with its headers, its compile options and the packages that it links.
include(CMakeFindDependencyMacro)
macro(wallkeep_find package)
    find_dependency(${package} ${ARGN})
endmacro()
include(${CMAKE_CURRENT_LIST_DIR}/WallkeepDependencies.cmake)
# A missing package has ended the file above, and named itself in Wallkeep_NOT_FOUND_MESSAGE.
if(DEFINED Wallkeep_FOUND AND NOT Wallkeep_FOUND)
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/WallkeepTargets.cmake)
