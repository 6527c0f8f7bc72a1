# The release packages, made by cpack in a build folder:
# - the Windows build: mojicircle-<version>-win64.zip for the draftsman, the
#   executable and the usage text in Japanese (UTF-8 with a byte-order mark, CR LF),
#   and jwwgaibu-<version>-win64-mingw.zip for tool authors: the headers, the
#   static libraries, the CMake package, jwcdump.exe, jwcview.exe and the guide;
# - a native build: jwwgaibu-<version>-Linux.tar.gz and jwwgaibu_<version>_<arch>.deb
#   for tool authors: headers, static libraries, the CMake package and the programs.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "JwwGaibu")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # Two zips, one per component: the draftsman's program, and the library.
  configure_file(${PROJECT_SOURCE_DIR}/mojicircle/win32/README-ja.txt.in
                 ${PROJECT_BINARY_DIR}/release/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS mojicircle RUNTIME DESTINATION . COMPONENT draftsman)
  install(FILES ${PROJECT_BINARY_DIR}/release/README.txt
                ${PROJECT_SOURCE_DIR}/mojicircle/win32/mojicircle.bat DESTINATION . COMPONENT draftsman)
  foreach(program IN ITEMS jwcdump jwcview)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
    endif()
  endforeach()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME mojicircle)
  set(CPACK_PACKAGE_FILE_NAME mojicircle-${PROJECT_VERSION}-win64)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL draftsman library)
  set(CPACK_COMPONENTS_GROUPING IGNORE)
  set(CPACK_ARCHIVE_DRAFTSMAN_FILE_NAME mojicircle-${PROJECT_VERSION}-win64)
  set(CPACK_ARCHIVE_LIBRARY_FILE_NAME jwwgaibu-${PROJECT_VERSION}-win64-mingw)
else()
  foreach(program IN ITEMS mojicircle jwcdump jwcview)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_PACKAGE_NAME jwwgaibu)
  set(CPACK_PACKAGE_CONTACT "JwwGaibu maintainers <jwwgaibu@localhost>")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
