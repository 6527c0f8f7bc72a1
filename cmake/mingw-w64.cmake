# Cross build of this project for Windows with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64-posix): the compilers and flags that tool authors get too,
# then what only this project's build needs.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)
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
