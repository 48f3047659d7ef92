# Fails when a source file under SOURCE_DIR includes another library's
# private header: one that lies beside that library's sources rather than in
# its include/ folder. A library's own public headers count as outside it, so
# they cannot name its private ones either. The tests may look inside; they
# are not read here.
#
# cmake -DSOURCE_DIR=<repo>/src -P library_boundaries.cmake
cmake_minimum_required(VERSION 3.25)

# include prefix | folder under SOURCE_DIR
set(libraries
  "base|base"
  "interpreter|interpreter"
  "simulation|simulation"
  "walls|walls"
  "sound|sound"
  "sound/speech|sound/speech"
  "download|download"
  "cli|app/cli"
)

# The library folder a path lies in: the longest folder that holds it.
function(owning_folder path out)
  set(best "")
  foreach(library IN LISTS libraries)
    string(REPLACE "|" ";" fields "${library}")
    list(GET fields 1 folder)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Private header include text -> the folder of its library.
set(private_texts "")
foreach(library IN LISTS libraries)
  string(REPLACE "|" ";" fields "${library}")
  list(GET fields 0 prefix)
  list(GET fields 1 folder)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    owning_folder("${header}" owner)
    if(NOT owner STREQUAL folder OR header MATCHES "^${folder}/include/")
      continue()
    endif()
    string(REGEX REPLACE "^${folder}/" "${prefix}/" text "${header}")
    list(APPEND private_texts "${text}")
    set(folder_of_${text} "${folder}")
  endforeach()
endforeach()
if(NOT private_texts)
  message(FATAL_ERROR "no private headers found under ${SOURCE_DIR}")
endif()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cc)
foreach(source IN LISTS sources)
  owning_folder("${source}" owner)
  if(source MATCHES "^${owner}/include/")
    set(owner "")
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" text "${line}")
    if(text IN_LIST private_texts AND
       NOT "${folder_of_${text}}" STREQUAL "${owner}")
      list(APPEND faults "${source} includes ${text}, which is private to "
                         "src/${folder_of_${text}}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  string(JOIN "" text ${faults})
  message(FATAL_ERROR "${text}Move the header to the library's include/ "
                      "folder, or reach it through a public one.")
endif()
