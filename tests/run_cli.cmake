# Runs "varnock-sim ARGS" and checks its exit code, and its standard output
# against EXPECTED_FILE when given, one line of its standard error against
# STDERR_REGEX when given, and that OUTPUT_FILE was written when given.
separate_arguments(args UNIX_COMMAND "${ARGS}")
if(OUTPUT_FILE)
  file(REMOVE "${OUTPUT_FILE}")
endif()
execute_process(
  COMMAND "${BINARY}" ${args}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code)
if(NOT DEFINED EXPECTED_CODE)
  set(EXPECTED_CODE 0)
endif()
if(NOT code EQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, not ${EXPECTED_CODE}: ${errors}")
endif()
if(EXPECTED_FILE)
  file(READ "${EXPECTED_FILE}" expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED_FILE}\n--- expected\n${expected}--- actual\n${actual}")
  endif()
endif()
if(STDERR_REGEX AND NOT errors MATCHES "^${STDERR_REGEX}\n$")
  message(FATAL_ERROR "standard error does not match ${STDERR_REGEX}: ${errors}")
endif()
if(OUTPUT_FILE)
  file(SIZE "${OUTPUT_FILE}" size)
  if(size LESS 1000)
    message(FATAL_ERROR "${OUTPUT_FILE} holds ${size} bytes")
  endif()
  file(READ "${OUTPUT_FILE}" header LIMIT 4 HEX)
  if(NOT header STREQUAL "52494646")  # "RIFF"
    message(FATAL_ERROR "${OUTPUT_FILE} is no wave file")
  endif()
endif()
