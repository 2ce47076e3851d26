# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's translations: dorvell_<language>.ts here, kept in step with the code by
# scripts/update-translations.sh (never during a build: translators edit these files).
#
# Included from src/dorvell/CMakeLists.txt, so that the rules that make the .qm files live in
# the same folder as the library that compiles them in. lrelease makes one .qm file per .ts
# file; rcc puts them under ":/translations" in the resources, so that a build run from the
# source tree finds them; Translations.cpp pulls them in with Q_INIT_RESOURCE, which keeps the
# linker from dropping them out of the static library. packaging/ also installs them.

find_package(Qt5LinguistTools 5.15 REQUIRED)

set(dorvell_ts_files)
foreach(language ar bg ca cs da de el es fa fi fr he hi hu id it ja ko nb nl pl pt_BR ro ru sv tr uk vi zh_CN zh_TW)
  list(APPEND dorvell_ts_files ${CMAKE_CURRENT_LIST_DIR}/dorvell_${language}.ts)
endforeach()
qt5_add_translation(dorvell_qm_files ${dorvell_ts_files})
set_property(GLOBAL PROPERTY DORVELL_QM_FILES ${dorvell_qm_files})

set(dorvell_translations_qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/translations\">\n")
foreach(qm ${dorvell_qm_files})
  get_filename_component(qm_name ${qm} NAME)
  string(APPEND dorvell_translations_qrc "    <file alias=\"${qm_name}\">${qm}</file>\n")
endforeach()
string(APPEND dorvell_translations_qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc
  CONTENT "${dorvell_translations_qrc}")

# rcc by hand rather than through AUTORCC: its dependencies are the .qm files made above.
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp
  COMMAND Qt5::rcc --name translations --output ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp
          ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc ${dorvell_qm_files} Qt5::rcc
  COMMENT "Compiling the translations into the resources"
  VERBATIM)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp PROPERTIES
  SKIP_AUTOGEN ON)
set(dorvell_translation_sources ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp)
