# cmake -DPROGRAM=file -DARGUMENTS="words" -DSUCCEEDS=ON|OFF -DEXPECTED=regex -P check_program.cmake
#
# A program that succeeds prints EXPECTED and nothing on standard error. One that fails exits by
# itself, with EXPECTED on standard error and nothing on standard output.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)

if(SUCCEEDS AND code EQUAL 0 AND output MATCHES "${EXPECTED}" AND errors STREQUAL "")
    return()
endif()
if(NOT SUCCEEDS AND code GREATER 0 AND errors MATCHES "${EXPECTED}" AND output STREQUAL ""
   AND NOT errors MATCHES "Sanitizer")
    return()
endif()
message(FATAL_ERROR "Expected: ${EXPECTED}\nExit: ${code}\nOutput: ${output}\nErrors: ${errors}")
