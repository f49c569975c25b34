# 64-bit Windows programs with Debian's MinGW-w64 toolchain. The posix thread
# variant gives std::thread; everything is linked statically so the .exe files
# run under Wine (or on Windows) without any DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests (and test discovery at build time) run the .exe files through Wine.
find_program(LANTU_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(LANTU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LANTU_WINE})
endif()
# List the tests when CTest runs them, so building needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
