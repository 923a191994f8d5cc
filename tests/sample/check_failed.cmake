# cmake -DPROGRAM=file -DCONTENT=folder -DSCRATCH=folder -P check_failed.cmake
#
# In a copy of the content whose standard map names a level that none is named, each standard run
# fails as it is set up: each run's line says the error, the runs go on with the next seed, and the
# program fails at the end.
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${CONTENT}/ DESTINATION ${SCRATCH})
file(READ ${SCRATCH}/Maps.json maps)
string(REPLACE [["RoguelikeLevelName": "Orchard"]] [["RoguelikeLevelName": "Orchad"]] edited
       "${maps}")
if(edited STREQUAL maps)
    message(FATAL_ERROR "The sample's standard map no longer names the level to misspell.")
endif()
file(WRITE ${SCRATCH}/Maps.json "${edited}")

execute_process(COMMAND ${PROGRAM} simulate --content ${SCRATCH} --runs 2 --json
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "^")
foreach(seed 1 2)
    string(APPEND expected [[{"mode":"standard","seed":]] ${seed}
           [[,"frames":0,"state":0,"outcome":"failed",[^}]*"stars":null,]]
           [["error":"InvalidDataException: Maps.json: Orchard.RoguelikeLevelName: no level of ]]
           [[RoguelikeLevels.json is named 'Orchad'; did you mean Orchard\?","errors":0,]]
           [[[^}]*"digest":null}]] "\n")
endforeach()
string(APPEND expected "$")
if(code GREATER 0 AND output MATCHES "${expected}" AND errors STREQUAL "")
    return()
endif()
message(FATAL_ERROR "Expected: ${expected}\nExit: ${code}\nOutput: ${output}\nErrors: ${errors}")
