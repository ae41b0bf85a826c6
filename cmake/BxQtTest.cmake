# bx_add_qt_test(<name> SOURCES <files...> [LIBS <targets...>])
# A test of the report layer: linked with bx_report and run without a
# display, as CI and the headless service run it.
include(GoogleTest)

function(bx_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE bx_report bx_test_support GTest::gmock GTest::gtest_main
                                        ${ARG_LIBS})
  bx_set_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "BX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
