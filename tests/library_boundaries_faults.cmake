# Plants each fault that library_boundaries.cmake looks for in a small source
# tree and fails unless the check names it; the tree without a fault must
# pass.
#
# cmake -DCHECK=<repo>/tests/library_boundaries.cmake -DWORK_DIR=<dir>
#       -P library_boundaries_faults.cmake
cmake_minimum_required(VERSION 3.25)

# A sound tree, a file a word: path=include,include,... under src/. Its
# sub-folder interpreter/check lies above interpreter, as a checker above
# the executor would.
set(sound_tree
  "interpreter/include/interpreter/finding.h="
  "interpreter/include/interpreter/diagnostics.h=interpreter/finding.h"
  "interpreter/check/diagnostics.cc=interpreter/diagnostics.h,interpreter/check/finding_list.h,interpreter/int16.h"
  "interpreter/check/finding_list.h=interpreter/finding.h"
  "interpreter/int16.h="
  "interpreter/interpreter.cc=interpreter/int16.h"
  "walls/include/walls/wall.h="
  "walls/wall.cc=walls/wall.h,interpreter/diagnostics.h"
)

# name | files changed or added, as above, joined by & | what the check must
# say; no message: the tree must pass.
set(cases
  "sound||"
  "bottom_header_includes_top|interpreter/check/finding_list.h=interpreter/diagnostics.h|finding_list.h includes src/interpreter/diagnostics, which leads back to src/interpreter/finding_list"
  "circle_through_a_third|interpreter/check/finding_list.h=interpreter/int16.h&interpreter/int16.h=interpreter/diagnostics.h|int16.h includes src/interpreter/diagnostics, which leads back to src/interpreter/int16"
  "executor_includes_checker|interpreter/interpreter.cc=interpreter/check/finding_list.h|interpreter.cc includes interpreter/check/finding_list.h from src/interpreter/check, a folder above its own layer"
  "bare_name|interpreter/interpreter.cc=int16.h|interpreter.cc includes \"int16.h\" without the folder name"
  "private_header_of_another_library|walls/wall.cc=interpreter/int16.h|wall.cc includes interpreter/int16.h, which is private to src/interpreter"
  "public_header_names_a_private_one|interpreter/include/interpreter/diagnostics.h=interpreter/check/finding_list.h|diagnostics.h includes interpreter/check/finding_list.h, which is private"
)

function(write_tree root files)
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS files)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} path)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${entry}" ${after} -1 includes)
    string(REPLACE "," ";" includes "${includes}")
    set(text "#pragma once\n")
    foreach(include IN LISTS includes)
      string(APPEND text "#include \"${include}\"\n")
    endforeach()
    file(WRITE "${root}/${path}" "${text}")
  endforeach()
endfunction()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 change)
  list(GET fields 2 expected)
  set(files "${sound_tree}")
  string(REPLACE "&" ";" changes "${change}")
  foreach(change IN LISTS changes)
    string(FIND "${change}" "=" at)
    string(SUBSTRING "${change}" 0 ${at} changed_path)
    list(FILTER files EXCLUDE REGEX "^${changed_path}=")
    list(APPEND files "${change}")
  endforeach()
  set(root "${WORK_DIR}/${name}/src")
  write_tree("${root}" "${files}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${CHECK}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # The message is wrapped at blanks; compare it with the blanks undone.
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(NOT expected)
    if(NOT code EQUAL 0)
      string(APPEND failures "${name}: a sound tree failed: ${out}\n")
    endif()
  elseif(code EQUAL 0)
    string(APPEND failures "${name}: the fault was not found\n")
  else()
    string(FIND "${out}" "${expected}" found)
    if(found EQUAL -1)
      string(APPEND failures "${name}: expected \"${expected}\", got: ${out}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
