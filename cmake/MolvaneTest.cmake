# molvane_add_test(NAME SOURCES src... LIBS lib... [QT])
# One GoogleTest executable per call, discovered by ctest when the tests run
# (not at build time, so a GUI test never needs a display during the build).
# QT gives the test a main that starts a QApplication on the offscreen platform.
set(MOLVANE_TESTDATA_DIR "${PROJECT_SOURCE_DIR}/testdata")
# Reads documents with the programs they are written for (see the script).
set(MOLVANE_REAL_CLIENTS "${PROJECT_SOURCE_DIR}/checks/support/real_clients.sh")

function(molvane_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE MOLVANE_TESTDATA_DIR="${MOLVANE_TESTDATA_DIR}")
  # A test sees the libraries' public headers, the shared test support
  # (checks/), its own folder's headers and its library's private ones.
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}"
                                             "${CMAKE_CURRENT_SOURCE_DIR}/..")
  target_link_libraries(${name} PRIVATE molvane_test_support)
  if(ARG_QT)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/qt_gtest_main.cpp")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
