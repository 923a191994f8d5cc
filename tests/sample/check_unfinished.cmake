# cmake -DPROGRAM=file -DCONTENT=folder -DSCRATCH=folder -P check_unfinished.cmake
#
# In a copy of the content whose Mudlings have no blood, no standard run can end: each run's line
# says so and names them, the runs go on with the next seed, and the program fails at the end.
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${CONTENT}/ DESTINATION ${SCRATCH})
file(READ ${SCRATCH}/ClientActorDefines.json actors)
string(REPLACE [["BaseCharacters": {"Blood": 90,]] [["BaseCharacter": {"Blood": 90,]] edited
       "${actors}")
if(edited STREQUAL actors)
    message(FATAL_ERROR "The sample's Mudling no longer has the characteristics to remove.")
endif()
file(WRITE ${SCRATCH}/ClientActorDefines.json "${edited}")

execute_process(COMMAND ${PROGRAM} simulate --content ${SCRATCH} --runs 3 --json
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "^")
foreach(seed 1 2 3)
    string(APPEND expected [[{"mode":"standard","seed":]] ${seed}
           [[,"frames":[0-9]+,"state":20,"outcome":"unfinished",[^}]*"stars":null,]]
           [["unfinished":"After an hour of play the run is still in the final fight, ]]
           [[with 3 monsters left: Mudling 3\.","errors":0,[^}]*}]] "\n")
endforeach()
string(APPEND expected "$")
if(code GREATER 0 AND output MATCHES "${expected}" AND NOT errors MATCHES "Exception")
    return()
endif()
message(FATAL_ERROR "Expected: ${expected}\nExit: ${code}\nOutput: ${output}\nErrors: ${errors}")
