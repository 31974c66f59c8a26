# cmake -DCOMMAND=<program> -DARGS=<arg;...> -DEXPECTED=<code> -P ExpectExit.cmake
# Passes when the program exits with exactly that code: a crash or any other code fails.
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECTED)
  message(FATAL_ERROR "${COMMAND} exited with ${rc}, expected ${EXPECTED}\n${out}${err}")
endif()
message(STATUS "${out}${err}")
