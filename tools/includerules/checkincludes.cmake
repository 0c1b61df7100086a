# Fails when a source file includes a header of a folder above its own: each folder may include its own headers
# and those of the folders below it. CONTRIBUTING.md ("Where things live") lists the same order.
#
#   cmake -DSOURCE_DIR=<project root> -P tools/includerules/checkincludes.cmake
#
# tests/, bench/, tools/ and sim/ are not checked: tests and generators may reach any layer, and the simulator
# includes none of the program's headers.

if(NOT SOURCE_DIR)
  set(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../..")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Folders from the lowest layer to the highest; a longer prefix wins over a shorter one.
set(_layers base platform data hid light ui/widgets ui app)

function(_layer_of path out)
  set(_best -1)
  set(_best_length 0)
  set(_rank 0)
  foreach(layer IN LISTS _layers)
    string(LENGTH "${layer}/" _length)
    string(SUBSTRING "${path}" 0 ${_length} _head)
    if(_head STREQUAL "${layer}/" AND _length GREATER _best_length)
      set(_best ${_rank})
      set(_best_length ${_length})
    endif()
    math(EXPR _rank "${_rank} + 1")
  endforeach()
  set(${out} ${_best} PARENT_SCOPE)
endfunction()

set(_failures "")
foreach(layer IN LISTS _layers)
  file(GLOB_RECURSE _files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  list(APPEND _all ${_files})
endforeach()
list(REMOVE_DUPLICATES _all)

foreach(file IN LISTS _all)
  _layer_of("${file}" _own)
  file(STRINGS "${SOURCE_DIR}/${file}" _includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS _includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _target "${line}")
    _layer_of("${_target}" _theirs)
    if(_theirs GREATER _own)
      list(APPEND _failures "${file}: includes ${_target}, a layer above its own")
    endif()
  endforeach()
endforeach()

if(_failures)
  list(JOIN _failures "\n" _text)
  message(FATAL_ERROR "Includes running upward:\n${_text}")
endif()
list(LENGTH _all _count)
message(STATUS "${_count} files checked; no include runs upward")
