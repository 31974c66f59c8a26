# cmake -DCOMMAND=<program> -DARGS=<arg;...> -DEXPECTED=<code> [-DEXPECT_OUTPUT=<text>] -P ExpectExit.cmake
# Passes when the program exits with exactly that code (a crash or any other code fails) and,
# when EXPECT_OUTPUT is given, prints that text.
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECTED)
  message(FATAL_ERROR "${COMMAND} exited with ${rc}, expected ${EXPECTED}\n${out}${err}")
endif()
if(DEFINED EXPECT_OUTPUT)
  string(FIND "${out}${err}" "${EXPECT_OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${COMMAND} did not print: ${EXPECT_OUTPUT}\n${out}${err}")
  endif()
endif()
message(STATUS "${out}${err}")
