# bx_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# Declares one GoogleTest executable and registers its cases with CTest.
include(GoogleTest)

function(bx_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE bx_core bx_test_support GTest::gmock GTest::gtest_main ${ARG_LIBS})
  bx_set_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "BX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    DISCOVERY_TIMEOUT 60)
endfunction()
