# 64-bit Windows programs: the same sources, for machines whose kernel runs no
# 32-bit programs, where the tests can only run under 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(triple x86_64-w64-mingw32)
# Debian's wrapper prefers the 32-bit loader whenever it is installed, so name
# the 64-bit one itself.
find_program(LANTU_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
