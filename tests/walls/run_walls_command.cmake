# Runs "varnock-sim walls FILE" and checks its exit code, its standard output
# against EXPECTED_OUT (when given) and its standard error against
# STDERR_PATTERN.
set(command "${BINARY}" walls)
if(FILE)
  list(APPEND command "${FILE}")
endif()
execute_process(
  COMMAND ${command}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code)
if(NOT code EQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}: ${errors}")
endif()
if(EXPECTED_OUT)
  file(READ "${EXPECTED_OUT}" expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED_OUT}\n--- expected\n${expected}--- actual\n${actual}")
  endif()
elseif(NOT actual STREQUAL "")
  message(FATAL_ERROR "unexpected output:\n${actual}")
endif()
string(REPLACE "\\n" "\n" pattern "${STDERR_PATTERN}")
if(NOT errors MATCHES "${pattern}")
  message(FATAL_ERROR "standard error does not match ${STDERR_PATTERN}:\n${errors}")
endif()
