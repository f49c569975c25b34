# 32-bit Windows programs, the build we ship.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
# Debian's wrapper runs 32-bit programs with its 32-bit loader.
find_program(LANTU_WINE wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
