# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fence between the program's layers: what each library (and, inside dorvell_core, each
# folder) may include from the program, kept by the build rather than by goodwill. Every
# include "..." of a fenced file must name a header in one of the folders it is allowed, or one
# of the headers it is allowed by name; anything else fails the build, before the compiler runs.
#
#   dorvell_include_fence(<target> [FOLDER <folder>] ALLOW <entry>...)
#
# fences the sources of <target> (those in <folder> only, when given) that are in the source
# folder. An entry ending in "/" allows a folder of the include root ("time/"), any other
# entry one header ("Alarm.h"). A file the target gains later is fenced with no change here.
# dorvell_check_include_fences() then writes the fences down (include-fences.txt in the build
# folder, which the fence's own test reads as well) and makes every fenced target wait for the
# check, which runs again whenever a fenced file changes.
function(dorvell_include_fence target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "ALLOW")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_ALLOW)
    message(FATAL_ERROR "dorvell_include_fence(${target}): give ALLOW and nothing unknown")
  endif()
  get_target_property(sources ${target} SOURCES)
  set(files)
  foreach(source IN LISTS sources)
    # Generated files (Version.h, the forms' headers) are not the program's own writing.
    if(IS_ABSOLUTE "${source}" OR NOT source MATCHES "\\.(h|cpp)$")
      continue()
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    if(NOT DEFINED arg_FOLDER OR folder STREQUAL arg_FOLDER)
      list(APPEND files "${source}")
    endif()
  endforeach()
  if(NOT files)
    message(FATAL_ERROR "dorvell_include_fence(${target}): no sources to fence")
  endif()
  set(label ${target})
  if(DEFINED arg_FOLDER)
    set(label "${target}:${arg_FOLDER}/")
  endif()
  string(REPLACE ";" " " allow "${arg_ALLOW}")
  string(REPLACE ";" " " fenced "${files}")
  set_property(DIRECTORY APPEND PROPERTY DORVELL_INCLUDE_FENCES
    "${label} ALLOW ${allow} FILES ${fenced}")
  set_property(DIRECTORY APPEND PROPERTY DORVELL_FENCED_TARGETS ${target})
  list(TRANSFORM files PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  set_property(DIRECTORY APPEND PROPERTY DORVELL_FENCED_FILES ${files})
endfunction()

function(dorvell_check_include_fences)
  get_property(fences DIRECTORY PROPERTY DORVELL_INCLUDE_FENCES)
  get_property(targets DIRECTORY PROPERTY DORVELL_FENCED_TARGETS)
  get_property(files DIRECTORY PROPERTY DORVELL_FENCED_FILES)
  list(REMOVE_DUPLICATES targets)
  set(list_file ${PROJECT_BINARY_DIR}/include-fences.txt)
  string(REPLACE ";" "\n" text "${fences}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}\n")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/include-fences.checked)
  set(checker ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR} -DFENCES=${list_file}
      -P ${checker}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${list_file} ${checker}
    COMMENT "Checking that every include keeps to its layer")
  add_custom_target(dorvell_include_fences DEPENDS ${stamp})
  foreach(target IN LISTS targets)
    add_dependencies(${target} dorvell_include_fences)
  endforeach()
endfunction()
