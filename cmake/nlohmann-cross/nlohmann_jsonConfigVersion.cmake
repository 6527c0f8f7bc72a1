# The version of the system's nlohmann/json headers (see nlohmann_jsonConfig.cmake),
# read from its macros; any later version of the same major one is accepted.
file(STRINGS ${JWW_NLOHMANN_HEADERS}/detail/abi_macros.hpp _jww_lines
     REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) ")
set(_jww_parts)
foreach(part MAJOR MINOR PATCH)
  string(REGEX MATCH "NLOHMANN_JSON_VERSION_${part} +([0-9]+)" _jww_found "${_jww_lines}")
  list(APPEND _jww_parts "${CMAKE_MATCH_1}")
endforeach()
list(JOIN _jww_parts "." PACKAGE_VERSION)
set(PACKAGE_VERSION_COMPATIBLE FALSE)
if(NOT PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
elseif(PACKAGE_VERSION MATCHES "^([0-9]+)\\." AND CMAKE_MATCH_1 EQUAL PACKAGE_FIND_VERSION_MAJOR
   AND NOT PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_VERSION VERSION_EQUAL PACKAGE_FIND_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
unset(_jww_lines)
unset(_jww_parts)
unset(_jww_found)
