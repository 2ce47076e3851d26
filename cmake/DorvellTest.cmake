# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# dorvell_add_test: the one way a test is declared.
#
#   dorvell_add_test(<name>
#     [SOURCES <file>...]        a QtTest executable of that name, linked with the program's
#                                library and tests/support; run as it is unless COMMAND is given
#     [COMMAND <command>...]     what ctest runs (a script, with $<TARGET_FILE:...> arguments)
#     LABELS <label>...          unit, reliability, desktop, e2e, endurance, packaging
#     [ENVIRONMENT <NAME=value>...]
#     [TIMEOUT <seconds>] [RUN_SERIAL] [SKIP_RETURN_CODE <code>]
#     [RESOURCE_LOCK <name>...]   never beside another test holding one of these names
#     [COST <seconds>])           about how long it runs: ctest -j starts the longest first
#
# Every test sees DORVELL_VERSION, the project's version, which the program prints for
# --version and puts in the list window's title "Dorvell v1.1.10", and XDG_STATE_HOME in the
# build folder. A QtTest executable also runs on Qt's offscreen platform
# in the C.UTF-8 locale, unless its COMMAND brings a desktop of its own.
#
# In a build with DORVELL_SANITIZE=ON every test also runs with the options below, which make
# any sanitizer report end the program with an error; tests/endurance/sanitized.sh adds to them
# (report files, the desktop libraries' suppressions). fast_unwind_on_malloc=0 follows each
# allocation's stack through Qt, which is built without frame pointers: without it a leak made
# through Qt shows no caller, and the suppressions, which name callers, cannot tell Qt's own
# from ours. It costs many times the time of each allocation.
set(DORVELL_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0"
  "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")

function(dorvell_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "RUN_SERIAL" "TIMEOUT;SKIP_RETURN_CODE;COST"
    "SOURCES;COMMAND;LABELS;ENVIRONMENT;RESOURCE_LOCK")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "dorvell_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_LABELS)
    message(FATAL_ERROR "dorvell_add_test(${name}): LABELS is required")
  endif()
  # The program keeps its state file (missed alarms, snoozes) under $XDG_STATE_HOME: a test
  # program keeps it in the build folder, not in the home folder of whoever runs the tests.
  set(environment "DORVELL_VERSION=${PROJECT_VERSION}"
    "XDG_STATE_HOME=${PROJECT_BINARY_DIR}/tests/state" ${arg_ENVIRONMENT})
  if(DORVELL_SANITIZE)
    list(APPEND environment ${DORVELL_SANITIZER_ENVIRONMENT})
  endif()
  if(arg_SOURCES)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE dorvell_core Qt5::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(NOT arg_COMMAND)
      set(arg_COMMAND ${name})
      list(APPEND environment "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")
    endif()
  endif()
  if(NOT arg_COMMAND)
    message(FATAL_ERROR "dorvell_add_test(${name}): give SOURCES or COMMAND")
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${environment}")
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_RUN_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
  endif()
  if(arg_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${arg_RESOURCE_LOCK}")
  endif()
  if(arg_COST)
    set_tests_properties(${name} PROPERTIES COST ${arg_COST})
  endif()
  if(DEFINED arg_SKIP_RETURN_CODE)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${arg_SKIP_RETURN_CODE})
  endif()
endfunction()
