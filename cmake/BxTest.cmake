# bx_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# Declares one GoogleTest executable and registers its cases with CTest.
include(GoogleTest)

function(bx_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE bx_core bx_test_support GTest::gmock GTest::gtest_main ${ARG_LIBS})
  bx_set_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    # Under wine one process per case is slow and uneven: one CTest entry
    # per executable, run through CMAKE_CROSSCOMPILING_EMULATOR.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "BX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  else()
    gtest_discover_tests(${name}
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      PROPERTIES ENVIRONMENT "BX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
