# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the win32 thread model, which
# Debian's x86_64-w64-mingw32-g++ alternative selects by default).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZV_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZV_MINGW_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZV_MINGW_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${ZV_MINGW_TRIPLE}-windres)

# Headers and libraries come from the MinGW tree only; programs run during the build come
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZV_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
