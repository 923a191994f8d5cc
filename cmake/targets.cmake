# Every .cpp file under a folder, relative to the calling CMakeLists.txt.
function(wallkeep_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# wallkeep_library(name folder [USES ours...] [PRIVATE third-party...])
# A library of src/: the target wallkeep_<name>, which the tree and every project that takes it name
# Wallkeep::<name>, so that a project's own `common` stays its own. An install carries it and the
# headers of its folder, which are included by their path below src/, as in the tree.
function(wallkeep_library name folder)
    wallkeep_local_library(wallkeep_${name} ${folder} ${ARGN})
    add_library(Wallkeep::${name} ALIAS wallkeep_${name})
    set_target_properties(wallkeep_${name} PROPERTIES EXPORT_NAME ${name})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    target_sources(wallkeep_${name} PUBLIC
                   FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR} FILES ${headers})
    install(TARGETS wallkeep_${name} EXPORT WallkeepTargets ARCHIVE FILE_SET HEADERS)
endfunction()

# wallkeep_local_library(name folder [USES ...] [PRIVATE third-party...])
# A library of the sample or the tests, which stays in this tree under the name that it is given.
# A library may use only libraries declared before it, which keeps the layers acyclic.
function(wallkeep_local_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES;PRIVATE")
    foreach(used IN LISTS ARG_USES)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${name} uses ${used}, which is not below it")
        endif()
    endforeach()
    wallkeep_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# wallkeep_tests(name folder libraries...) makes the program <name>_tests.
function(wallkeep_tests name folder)
    wallkeep_sources(sources ${folder})
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
    # Optimising the assertions costs far more time than running them.
    target_compile_options(${name}_tests PRIVATE -O0)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# wallkeep_benchmarks(name folder libraries...) makes the program <name>_bench.
function(wallkeep_benchmarks name folder)
    wallkeep_sources(sources ${folder})
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PRIVATE ${ARGN} bench_support benchmark::benchmark_main)
endfunction()
