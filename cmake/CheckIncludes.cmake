# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DROOT=<include root> -DFENCES=<include-fences.txt> -P CheckIncludes.cmake
#
# Fails, naming every offending line, when a fenced file includes a header of the program that
# its fence does not allow (see IncludeFence.cmake). Each line of FENCES is
# "<label> ALLOW <entry>... FILES <file>...", the files relative to ROOT.
if(NOT ROOT OR NOT FENCES)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -DFENCES=<file> -P CheckIncludes.cmake")
endif()

set(failures "")
file(STRINGS "${FENCES}" fences)
foreach(fence IN LISTS fences)
  string(REGEX MATCH "^([^ ]+) ALLOW (.*) FILES (.*)$" matched "${fence}")
  if(NOT matched)
    message(FATAL_ERROR "${FENCES}: not a fence: ${fence}")
  endif()
  set(label "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" allowed "${CMAKE_MATCH_2}")
  string(REPLACE " " ";" files "${CMAKE_MATCH_3}")
  foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      # A ';' further along the line (in a comment) splits it in two here.
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"")
        continue()
      endif()
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" name "${line}")
      # As the compiler looks for it: beside the including file first, then from the root.
      if(folder AND EXISTS "${ROOT}/${folder}/${name}")
        set(header "${folder}/${name}")
      else()
        set(header "${name}")
      endif()
      cmake_path(NORMAL_PATH header)
      set(ok FALSE)
      foreach(entry IN LISTS allowed)
        if(entry MATCHES "/$")
          string(FIND "${header}" "${entry}" at)
          if(at EQUAL 0)
            set(ok TRUE)
          endif()
        elseif(header STREQUAL entry)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(REPLACE ";" " " allowed_text "${allowed}")
        string(APPEND failures
          "  ${file} includes \"${name}\": ${label} may include only ${allowed_text}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "An include crosses the layers (docs/ARCHITECTURE.md):\n${failures}")
endif()
