# Where no GoogleTest is installed for the target (the Windows cross build),
# build it from the sources Debian's googletest package ships; they name their
# targets GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
set(LANTU_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LANTU_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
