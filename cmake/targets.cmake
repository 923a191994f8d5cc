# Every .cpp file under a folder, relative to the calling CMakeLists.txt.
function(wallkeep_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# wallkeep_library(name folder [USES ours...] [PRIVATE third-party...])
# A library may use only libraries declared before it, which keeps the layers acyclic.
function(wallkeep_library name folder)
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
