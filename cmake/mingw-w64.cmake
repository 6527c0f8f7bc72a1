# Cross build for Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix).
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
# One executable that needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# nlohmann/json, headers only, from the system's copy (see nlohmann-cross/).
set(JWW_NLOHMANN_HEADERS /usr/include/nlohmann)
if(EXISTS ${JWW_NLOHMANN_HEADERS}/json.hpp AND EXISTS ${JWW_NLOHMANN_HEADERS}/detail/abi_macros.hpp)
  set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/nlohmann-cross)
endif()
# Tests and tools run under Wine where it is installed.
# A start that Wine itself fails (its client cannot reach its server) is tried
# once more by wine-run.sh; the program's own failures are not.
find_program(JWW_WINE wine)
find_program(JWW_BASH bash)
if(JWW_WINE AND JWW_BASH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${JWW_BASH} ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
endif()
