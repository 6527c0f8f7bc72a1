# nlohmann/json for the Windows cross build. The library is headers only, so the
# system's copy serves any target; but its folder /usr/include also holds the
# host's C library, which must not reach the cross compiler. Only its nlohmann/
# folder is put on the include path, through a link in the build folder.
set(_jww_nlohmann_include ${CMAKE_BINARY_DIR}/nlohmann-include)
if(NOT EXISTS ${_jww_nlohmann_include}/nlohmann/json.hpp)
  file(MAKE_DIRECTORY ${_jww_nlohmann_include})
  file(CREATE_LINK ${JWW_NLOHMANN_HEADERS} ${_jww_nlohmann_include}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${_jww_nlohmann_include})
endif()
unset(_jww_nlohmann_include)
