# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The releases, read from CHANGELOG.md at configure time, for the AppStream metadata, the man
# pages and the Debian package's changelog.
#
# CHANGELOG.md has one "## <version> (<YYYY-MM-DD>)" heading per release, newest first, each
# followed by "- " items (continued on indented lines); above them "## Unreleased" may gather
# what has changed since. The newest release must be the version of project() or, for a release
# after it whose program still says that version, the version with "+<n>" (1.1.10+1): the one
# place the version is typed, checked against the other.
#
# An unreleased entry gets the version the packages are built with: the next release's number
# followed by "~" and the build's day (1.1.10+1~20261217), which Debian and AppStream both sort
# after the newest release and before the next one.
#
# Sets, in the caller's scope:
#   DORVELL_PACKAGE_VERSION    the version of the packages: the newest release's, or the
#                              unreleased entry's
#   DORVELL_RELEASE_DATE       the date of this version: its own, or today's for an unreleased
#                              one (SOURCE_DATE_EPOCH when set, for reproducible builds)
#   DORVELL_RELEASE_TIME       the same day as an RFC 2822 time (noon UTC), for Debian
#   DORVELL_METAINFO_RELEASES  the AppStream <releases> element, with each version's items (a
#                              development entry's marked translate="no")
#   DORVELL_DEBIAN_CHANGELOG   the text of changelog.Debian, one entry per version

set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines ENCODING UTF-8)

# XML text of a Markdown item: no code or emphasis marks, the XML characters escaped.
function(dorvell_item_xml text out)
  string(REPLACE "@semicolon@" ";" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "**" "" text "${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(versions "")
set(current "")
foreach(line IN LISTS changelog_lines)
  if(line STREQUAL "## Unreleased")
    if(versions)
      message(FATAL_ERROR "CHANGELOG.md: '## Unreleased' belongs above every release")
    endif()
    set(current unreleased)
    list(APPEND versions ${current})
    set(date_${current} unreleased)
    set(items_${current} "")
  elseif(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+(\\+[0-9]+)?) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    set(current ${CMAKE_MATCH_1})
    list(APPEND versions ${current})
    set(date_${current} ${CMAKE_MATCH_3})
    set(items_${current} "")
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "CHANGELOG.md: a heading must read '## Unreleased' or "
      "'## ${PROJECT_VERSION} (2027-01-31)', not '${line}'")
  elseif(current AND line MATCHES "^- (.*)")
    # Semicolons would split the CMake list of items: they wait under a stand-in.
    string(REPLACE ";" "@semicolon@" item "${CMAKE_MATCH_1}")
    list(APPEND items_${current} "${item}")
  elseif(current AND line MATCHES "^  +([^ ].*)" AND items_${current})
    list(POP_BACK items_${current} item)
    string(REPLACE ";" "@semicolon@" more "${CMAKE_MATCH_1}")
    list(APPEND items_${current} "${item} ${more}")
  endif()
endforeach()

set(releases ${versions})
list(REMOVE_ITEM releases unreleased)
list(LENGTH releases count)
if(count EQUAL 0)
  message(FATAL_ERROR "CHANGELOG.md names no release")
endif()
list(GET releases 0 newest_release)
string(REGEX MATCH "^([^+]*)(\\+([0-9]+))?$" _ "${newest_release}")
set(release_number "${CMAKE_MATCH_3}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest_release}, but project() says "
    "${PROJECT_VERSION}: the newest release must be ${PROJECT_VERSION} or ${PROJECT_VERSION}+<n>; "
    "put what is new under '## Unreleased'")
endif()

# The day the build takes for the unreleased entry, and the number it is built under.
string(TIMESTAMP today "%Y-%m-%d" UTC)
foreach(version IN LISTS releases)
  set(day_${version} ${date_${version}})
endforeach()
if("unreleased" IN_LIST versions)
  set(after 1)
  if(release_number)
    math(EXPR after "${release_number} + 1")
  endif()
  string(REPLACE "-" "" stamp "${today}")
  set(DORVELL_PACKAGE_VERSION "${PROJECT_VERSION}+${after}~${stamp}")
  set(day_${DORVELL_PACKAGE_VERSION} ${today})
  set(date_${DORVELL_PACKAGE_VERSION} unreleased)
  set(items_${DORVELL_PACKAGE_VERSION} ${items_unreleased})
  list(TRANSFORM versions REPLACE "^unreleased$" "${DORVELL_PACKAGE_VERSION}")
else()
  set(DORVELL_PACKAGE_VERSION ${newest_release})
endif()
set(DORVELL_RELEASE_DATE ${day_${DORVELL_PACKAGE_VERSION}})

# changelog.Debian wants "Wed, 16 Dec 2026 12:00:00 +0000"; CMake formats only the present
# moment, so the weekday and month names come from the day's number.
function(dorvell_rfc2822 day out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${day}")
  set(y ${CMAKE_MATCH_1})
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  # Sakamoto's weekday: 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${m} - 1")
  list(GET offsets ${index} offset)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR weekday "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${d} ${month_name} ${y} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
dorvell_rfc2822(${DORVELL_RELEASE_DATE} DORVELL_RELEASE_TIME)

# ---------------------------------------------------------------- AppStream

set(xml "  <releases>\n")
foreach(version IN LISTS versions)
  set(attributes "version=\"${version}\" date=\"${day_${version}}\"")
  if(date_${version} STREQUAL "unreleased")
    string(APPEND attributes " type=\"development\"")
  endif()
  # The released versions' notes are translated (po/); the development entry's change with
  # every commit and stay in English until they become a release's.
  set(description "<description>")
  if(date_${version} STREQUAL "unreleased")
    set(description "<description translate=\"no\">")
  endif()
  string(APPEND xml "    <release ${attributes}>\n      ${description}\n        <ul>\n")
  foreach(item IN LISTS items_${version})
    dorvell_item_xml("${item}" text)
    string(APPEND xml "          <li>${text}</li>\n")
  endforeach()
  string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
endforeach()
string(APPEND xml "  </releases>\n")
set(DORVELL_METAINFO_RELEASES "${xml}")

# ---------------------------------------------------------------- changelog.Debian

# The package's own history: one entry for each version, pointing at the upstream changes.
set(text "")
foreach(version IN LISTS versions)
  dorvell_rfc2822(${day_${version}} time)
  string(APPEND text "dorvell (${version}-1) unstable; urgency=medium\n\n"
    "  * Dorvell ${version}: see /usr/share/doc/dorvell/changelog.gz.\n\n"
    " -- ${DORVELL_MAINTAINER}  ${time}\n\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" DORVELL_DEBIAN_CHANGELOG "${text}")
