# Runs one program headless and compares its standard output with the
# expected file. Called by CTest with BINARY, PROGRAM, EXPECTED and ARGS.
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${BINARY}" run "${PROGRAM}" ${extra}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}: ${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- actual\n${actual}")
endif()
