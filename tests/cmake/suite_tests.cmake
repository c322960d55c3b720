# One ctest entry per GoogleTest suite of a test program, named "<program>:<Suite>.*", found when
# ctest starts (as gtest_discover_tests' PRE_TEST mode does). A sanitised test program takes about
# half a second of processor time to start and end, more than most of its cases: run one process a
# case, the short cases spent most of the suite's time starting.
#
# ze_add_suite_tests(<target> FILTER <gtest filter> TIMEOUT <seconds> ENVIRONMENT <list>)
# The filter picks the cases (its negative part is kept when each suite runs). A suite keeps a
# core busy: it takes two of ctest's slots (tools/test gives ctest two slots a core).
function(ze_add_suite_tests target)
  cmake_parse_arguments(ARG "" "FILTER;TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_FILTER)
    set(ARG_FILTER "*")
  endif()
  set(excluded "")
  string(FIND "${ARG_FILTER}" "-" dash)
  if(dash GREATER_EQUAL 0)
    math(EXPR after "${dash} + 1")
    string(SUBSTRING "${ARG_FILTER}" ${after} -1 excluded)
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  string(REPLACE ";" "\\;" environment "${ARG_ENVIRONMENT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT "
set(program \"$<TARGET_FILE:${target}>\")
execute_process(COMMAND \"\${program}\" --gtest_list_tests \"--gtest_filter=${ARG_FILTER}\"
  OUTPUT_VARIABLE listed RESULT_VARIABLE listed_rc TIMEOUT 60)
if(NOT listed_rc EQUAL 0)
  message(FATAL_ERROR \"${target} did not list its cases (\${listed_rc}):\\n\${listed}\")
endif()
string(REPLACE \"\\n\" \";\" lines \"\${listed}\")
foreach(line IN LISTS lines)
  if(line MATCHES \"^([^ ]+)\\\\.( +#.*)?$\")
    set(suite \"\${CMAKE_MATCH_1}\")
    set(filter \"\${suite}.*\")
    if(NOT \"${excluded}\" STREQUAL \"\")
      string(APPEND filter \"-${excluded}\")
    endif()
    add_test(\"${target}:\${suite}.*\" \"\${program}\" \"--gtest_filter=\${filter}\")
    set_tests_properties(\"${target}:\${suite}.*\" PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS 2 ENVIRONMENT \"${environment}\"
      WORKING_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}\")
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
