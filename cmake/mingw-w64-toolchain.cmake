# Building for 64-bit Windows with MinGW-w64 on Linux (Debian's
# g++-mingw-w64-x86-64-posix: GCC, posix threads, msvcrt), the way the JwwGaibu
# libraries were built: cmake --toolchain /path/to/this/file ...
# Shipped at the root of the tool authors' Windows zip; there it also makes the
# package beside it findable (find_package(JwwGaibu)) without CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs that need no DLL beside them: the C++ runtime, libgcc and the threads
# library linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# In the unpacked zip: the package at this file's folder is a root of its own, so
# that the searches above find it there too.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/lib/cmake/JwwGaibu/JwwGaibuConfig.cmake)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR})
  list(APPEND CMAKE_PREFIX_PATH ${CMAKE_CURRENT_LIST_DIR})
endif()
