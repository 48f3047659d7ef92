# The front end starts in milliseconds only while it loads no more than the
# C and C++ runtimes and the wall files' XML reader: the window's, the
# simulator's, the sound's and the tasks' libraries come with the whole
# program, which it loads for the commands that need them.
#   cmake -DPROGRAM=varnock-sim -P front_end_libraries.cmake
set(allowed libc libm libstdc\\+\\+ libgcc_s libpugixml ld-linux-x86-64
  # The sanitizers' runtimes, in a build with them.
  libasan libubsan)
execute_process(COMMAND readelf --dynamic ${PROGRAM}
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} names no shared library at all")
endif()
set(extra "")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" library "${entry}")
  set(known FALSE)
  foreach(name IN LISTS allowed)
    if(library MATCHES "^${name}\\.so")
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    list(APPEND extra ${library})
  endif()
endforeach()
if(extra)
  list(JOIN extra ", " extra)
  message(FATAL_ERROR "the front end loads ${extra} at every start: a "
    "command that needs it belongs in the whole program, behind a stand-in")
endif()
