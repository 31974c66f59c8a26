# cmake -DCOMMAND=<program> -DARGS=<arg;...> -DEXPECTED=<code> [-DEXPECT_OUTPUT=<text>[|<text>...]] -P ExpectExit.cmake
# Passes when the program exits with exactly that code (a crash or any other code fails) and,
# when EXPECT_OUTPUT is given, prints that text (each text, when several are given).
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECTED)
  message(FATAL_ERROR "${COMMAND} exited with ${rc}, expected ${EXPECTED}\n${out}${err}")
endif()
string(REPLACE "|" ";" expected_texts "${EXPECT_OUTPUT}")
foreach(expected IN LISTS expected_texts)
  string(FIND "${out}${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${COMMAND} did not print: ${expected}\n${out}${err}")
  endif()
endforeach()
message(STATUS "${out}${err}")
