# cmake -DPROGRAM=file -DMODE=mode -DTRANSPORT=scheme -DSTARTS=count -DDATA=folder -DSERVED=folder
#       -P check_launch.cmake
#
# Each start plays the very run that `simulate` plays. The first downloads all the bundles in SERVED,
# and a later one nothing.

# Gives the line of JSON without the time that the run took.
function(play line)
    execute_process(COMMAND ${PROGRAM} ${ARGN} --mode ${MODE} --seed 3 --json
                    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT code EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "^{[^\n]*}\n$")
        message(FATAL_ERROR "${ARGN}\nExit: ${code}\nOutput: ${output}\nErrors: ${errors}")
    endif()
    string(JSON output REMOVE "${output}" seconds)
    set(${line} "${output}" PARENT_SCOPE)
endfunction()

file(GLOB bundles ${SERVED}/*)
list(FILTER bundles EXCLUDE REGEX "manifest.json$")
set(bytes 0)
foreach(bundle IN LISTS bundles)
    file(SIZE ${bundle} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()

play(simulated simulate)
file(REMOVE_RECURSE ${DATA})
foreach(start RANGE 1 ${STARTS})
    play(launched launch --transport ${TRANSPORT} --data ${DATA})
    string(JSON expected SET "${simulated}" downloaded_bytes ${bytes})
    string(JSON isSame EQUAL "${launched}" "${expected}")
    if(NOT isSame)
        message(FATAL_ERROR "Start ${start} gave ${launched}, and not ${expected}")
    endif()
    set(bytes 0)
endforeach()
file(REMOVE_RECURSE ${DATA})
