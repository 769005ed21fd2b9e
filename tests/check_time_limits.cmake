# Fails when a test of a build tree has no time limit, so that no test can hold CI until CI's own
# limit: a folder that adds tests with add_test and forgets dromla_limit_folder_tests() is caught.
#
# usage: cmake -DCTEST=<ctest> -DTREE=<build tree> -P check_time_limits.cmake
execute_process(COMMAND ${CTEST} --test-dir ${TREE} --show-only=json-v1
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${TREE}")
endif()

string(JSON count LENGTH "${listing}" tests)
# A test has at most one TIMEOUT property: as many of them as tests means every test has one.
string(REGEX MATCHALL "\"name\" *: *\"TIMEOUT\"" limits "${listing}")
list(LENGTH limits limited)
if(count EQUAL 0)
  message(FATAL_ERROR "no tests listed in ${TREE}")
endif()
if(limited EQUAL count)
  message(STATUS "all ${count} tests have a time limit")
  return()
endif()

# Name the tests without one (slow on a long listing, so only when some lack it).
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON test GET "${listing}" tests ${index})
  string(JSON name GET "${test}" name)
  string(JSON properties ERROR_VARIABLE no_properties GET "${test}" properties)
  if(no_properties OR NOT properties MATCHES "\"name\" *: *\"TIMEOUT\"")
    message("no time limit: ${name}")
  endif()
endforeach()
math(EXPR unlimited "${count} - ${limited}")
message(FATAL_ERROR "${unlimited} of ${count} tests have no time limit")
