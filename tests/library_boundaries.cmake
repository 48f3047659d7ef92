# Fails when an include crosses a boundary it should not:
#
# - Private headers. A source includes another library's private header:
#   one that lies beside that library's sources rather than in its include/
#   folder. A library's own public headers count as outside it, so they
#   cannot name its private ones either. The tests may look inside; they are
#   not read here.
# - Folder names. A project header is included by a bare file name
#   ("evaluator.h") instead of its path with the library's folder name
#   ("interpreter/evaluator.h").
# - Layers. A sub-folder of a library lies above the folder that holds it.
#   A file includes private headers of its own folder and of the folders
#   above it in the tree towards the library's root, never of a folder below
#   or beside it, so that the lower folder builds without the higher one.
# - Circles. A header and the sources of the same name in its library are
#   one unit (include/check/diagnostics.h with diagnostics.cc).
#   An include runs back up when the unit it names includes, directly or
#   through others of the library, the unit it stands in: a bottom header
#   that includes a top one closes such a circle. The units of each library
#   must form no circle.
#
# cmake -DSOURCE_DIR=<repo>/src -P library_boundaries.cmake
cmake_minimum_required(VERSION 3.25)

# include prefix | folder under SOURCE_DIR
set(libraries
  "base|base"
  "interpreter|interpreter"
  "check|check"
  "simulation|simulation"
  "walls|walls"
  "sound|sound"
  "sound/speech|sound/speech"
  "download|download"
  "tasks|tasks"
  "painting|painting"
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

# The unit of a file: its library folder and its name without extension.
function(unit_of path owner out)
  get_filename_component(name "${path}" NAME_WE)
  set(${out} "${owner}/${name}" PARENT_SCOPE)
endfunction()

# Header include text -> its library folder, unit and, for a private header,
# the folder it lies in.
set(private_texts "")
set(header_names "")
foreach(library IN LISTS libraries)
  string(REPLACE "|" ";" fields "${library}")
  list(GET fields 0 prefix)
  list(GET fields 1 folder)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    owning_folder("${header}" owner)
    if(NOT owner STREQUAL folder)
      continue()
    endif()
    get_filename_component(name "${header}" NAME)
    list(APPEND header_names "${name}")
    unit_of("${header}" "${folder}" unit)
    if(header MATCHES "^${folder}/include/")
      string(REGEX REPLACE "^${folder}/include/" "" text "${header}")
    else()
      string(REGEX REPLACE "^${folder}/" "${prefix}/" text "${header}")
      list(APPEND private_texts "${text}")
      get_filename_component(header_dir "${header}" DIRECTORY)
      set(dir_of_${text} "${header_dir}")
    endif()
    set(folder_of_${text} "${folder}")
    set(unit_of_${text} "${unit}")
    set(bare_${folder}_${name} "${text}")
  endforeach()
endforeach()
if(NOT private_texts)
  message(FATAL_ERROR "no private headers found under ${SOURCE_DIR}")
endif()

set(faults "")
set(units "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cc)
foreach(source IN LISTS sources)
  owning_folder("${source}" library)
  set(owner "${library}")
  set(public FALSE)
  if(owner AND source MATCHES "^${owner}/include/")
    set(owner "")
    set(public TRUE)
  endif()
  get_filename_component(source_dir "${source}" DIRECTORY)
  if(library)
    unit_of("${source}" "${library}" source_unit)
    list(APPEND units "${source_unit}")
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" text "${line}")
    if(NOT text MATCHES "/" AND text IN_LIST header_names)
      list(APPEND faults "${source} includes \"${text}\" without the folder "
                         "name of its library\n")
      # Read on as the compiler finds it, among the library's own headers.
      if(NOT DEFINED bare_${library}_${text})
        continue()
      endif()
      set(text "${bare_${library}_${text}}")
    endif()
    if(text IN_LIST private_texts AND
       NOT "${folder_of_${text}}" STREQUAL "${owner}")
      list(APPEND faults "${source} includes ${text}, which is private to "
                         "src/${folder_of_${text}}\n")
      continue()
    endif()
    if(text IN_LIST private_texts)
      set(header_dir "${dir_of_${text}}")
      if(NOT source_dir STREQUAL header_dir AND
         NOT source_dir MATCHES "^${header_dir}/")
        list(APPEND faults "${source} includes ${text} from src/${header_dir}, "
                           "a folder above its own layer\n")
      endif()
    endif()
    # An edge between two units of one library.
    if(library AND DEFINED unit_of_${text} AND
       "${folder_of_${text}}" STREQUAL "${library}" AND
       NOT "${unit_of_${text}}" STREQUAL "${source_unit}")
      list(APPEND edges_of_${source_unit} "${unit_of_${text}}")
      set(line_of_${source_unit}_${unit_of_${text}} "${source}")
    endif()
  endforeach()
endforeach()

# Whether unit to can be reached from unit from through includes among the
# units in candidates.
function(reaches from to candidates out)
  set(seen "${from}")
  set(queue "${from}")
  while(queue)
    list(POP_FRONT queue unit)
    foreach(target IN LISTS edges_of_${unit})
      if(target STREQUAL to)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(target IN_LIST candidates AND NOT target IN_LIST seen)
        list(APPEND seen "${target}")
        list(APPEND queue "${target}")
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Units that lead to no circle are taken away until none is left; an include
# among those that stay runs back up when it leads round to where it stands.
list(REMOVE_DUPLICATES units)
set(remaining "${units}")
set(removed TRUE)
while(removed)
  set(removed FALSE)
  set(next "")
  foreach(unit IN LISTS remaining)
    set(blocked FALSE)
    foreach(target IN LISTS edges_of_${unit})
      if(target IN_LIST remaining)
        set(blocked TRUE)
        break()
      endif()
    endforeach()
    if(blocked)
      list(APPEND next "${unit}")
    else()
      set(removed TRUE)
    endif()
  endforeach()
  set(remaining "${next}")
endwhile()
foreach(unit IN LISTS remaining)
  list(REMOVE_DUPLICATES edges_of_${unit})
  foreach(target IN LISTS edges_of_${unit})
    if(NOT target IN_LIST remaining)
      continue()
    endif()
    reaches("${target}" "${unit}" "${remaining}" back)
    if(back)
      list(APPEND faults "${line_of_${unit}_${target}} includes "
                         "src/${target}, which leads back to src/${unit}: "
                         "the two stand in a circle, so an include runs "
                         "back up\n")
    endif()
  endforeach()
endforeach()

if(faults)
  string(JOIN "" text ${faults})
  message(FATAL_ERROR "${text}Move the header to the library's include/ "
                      "folder or to the folder of the code that needs it, "
                      "name it with its library's folder, or break the "
                      "circle with a lower header that both include.")
endif()
