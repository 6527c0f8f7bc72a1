# What the packages hold for tool authors beside the library: the guide, the
# pictures it shows, its examples, the example exchange files and tools, and on
# Windows the quick start and the toolchain file at the package's root.
#
# The guide is written for the source tree, where its links lead to ../include,
# ../examples and so on. Installed, the same files lie elsewhere
# (share/doc/JwwGaibu, include/JwwGaibu): every relative link of a shipped
# document is rewritten to the place the package gives its target, and a link
# to something the package does not ship stops the configuration.

# Where a file of the source tree lies in the package: the first prefix that
# fits, longest first.
set(JWW_SHIPPED_PLACES
    "docs/examples/=${CMAKE_INSTALL_DOCDIR}/examples/"
    "examples/=${CMAKE_INSTALL_DOCDIR}/examples/"
    "docs/=${CMAKE_INSTALL_DOCDIR}/"
    "include/=${CMAKE_INSTALL_INCLUDEDIR}/"
    "bindings/=${CMAKE_INSTALL_DATADIR}/JwwGaibu/bindings/")

function(jww_shipped_place source_rel out)
  foreach(place IN LISTS JWW_SHIPPED_PLACES)
    string(REPLACE "=" ";" pair "${place}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(LENGTH "${from}" n)
    string(SUBSTRING "${source_rel}/" 0 ${n} head)
    if(head STREQUAL from)
      string(SUBSTRING "${source_rel}/" ${n} -1 rest)
      string(REGEX REPLACE "/$" "" placed "${to}${rest}")
      set(${out} "${placed}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Writes the Markdown file source (of this tree) into out with each relative
# link leading where the package puts its target; the document itself is
# installed into dest (relative to the package's root).
function(jww_ship_markdown source dest out)
  file(READ ${source} text)
  get_filename_component(source_dir ${source} DIRECTORY)
  # Links and pictures: ](target) and ](target#anchor); code is not looked at
  # (a lambda's "[](" is followed by no path). The bracket is set aside first:
  # an unpaired "]" would break CMake's lists.
  string(REPLACE "](" "@JWW_LINK@" text "${text}")
  string(REGEX MATCHALL "@JWW_LINK@[^)#: ]+[)#]" links "${text}")
  list(REMOVE_DUPLICATES links)
  # Each link is first replaced by a mark of its own, then the marks by the new
  # links, so that a new link is never taken for another old one.
  set(n 0)
  set(news "")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^@JWW_LINK@(.*)[)#]$" "\\1" target "${link}")
    string(REGEX MATCH "[)#]$" tail "${link}")
    get_filename_component(absolute ${target} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH source_rel ${PROJECT_SOURCE_DIR} ${absolute})
    jww_shipped_place("${source_rel}" placed)
    if(NOT placed)
      message(FATAL_ERROR "${source} links ${target}, which the package does not ship")
    endif()
    file(RELATIVE_PATH new "/package/${dest}" "/package/${placed}")
    if(target MATCHES "/$" AND NOT new MATCHES "/$")
      string(APPEND new "/")
    endif()
    string(REPLACE "@JWW_LINK@${target}${tail}" "@JWW_LINK_${n}@${tail}" text "${text}")
    list(APPEND news "${new}")
    math(EXPR n "${n} + 1")
  endforeach()
  set(i 0)
  foreach(new IN LISTS news)
    string(REPLACE "@JWW_LINK_${i}@" "](${new}" text "${text}")
    math(EXPR i "${i} + 1")
  endforeach()
  string(REPLACE "@JWW_LINK@" "](" text "${text}")
  file(WRITE ${out}.tmp "${text}")
  configure_file(${out}.tmp ${out} COPYONLY)
endfunction()

set(JWW_SHIPPED ${PROJECT_BINARY_DIR}/shipped)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS docs/writing-tools.md)
jww_ship_markdown(${PROJECT_SOURCE_DIR}/docs/writing-tools.md ${CMAKE_INSTALL_DOCDIR}
                  ${JWW_SHIPPED}/writing-tools.md)
install(FILES ${JWW_SHIPPED}/writing-tools.md docs/example-preview.png
              docs/example-scaled-1to100.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT library)
# The guide's worked examples and the sample batch file, the example exchange
# files (UTF-8 with the mark, code page 932, the 1:100 drawing without bz) and
# the example tool recolour, in one folder.
install(FILES docs/examples/CMakeLists.txt docs/examples/line_lengths.cpp
              docs/examples/raise_texts.cpp docs/examples/raise_texts.bat
              examples/JWC_TEMP.TXT
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT library)
# The guide's tools in Python and C#.
install(FILES docs/examples/line_lengths.py docs/examples/raise_texts.py
              docs/examples/LineLengths.cs docs/examples/RaiseTexts.cs
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT library)
# The bindings over the C interface: the Python package (installable with pip
# from this folder), the C# source files and the Pascal unit.
install(DIRECTORY bindings/python/ DESTINATION ${CMAKE_INSTALL_DATADIR}/JwwGaibu/bindings/python
        COMPONENT library PATTERN __pycache__ EXCLUDE PATTERN "*.egg-info" EXCLUDE
        PATTERN build EXCLUDE)
install(FILES bindings/dotnet/JwwGaibu.cs bindings/dotnet/JwwGaibu.Records.cs
        DESTINATION ${CMAKE_INSTALL_DATADIR}/JwwGaibu/bindings/dotnet COMPONENT library)
install(FILES bindings/pascal/jwg.pas
        DESTINATION ${CMAKE_INSTALL_DATADIR}/JwwGaibu/bindings/pascal COMPONENT library)
install(FILES examples/cp932/JWC_TEMP.TXT DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/cp932
        COMPONENT library)
install(FILES examples/scaled-1to100/JWC_TEMP.TXT
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/scaled-1to100 COMPONENT library)
install(FILES examples/recolour/CMakeLists.txt examples/recolour/recolour.cpp
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/recolour COMPONENT library)

if(WIN32)
  # The quick start at the zip's root, and the toolchain file it names.
  configure_file(docs/README-windows-zip.md.in ${JWW_SHIPPED}/README.md @ONLY)
  install(FILES ${JWW_SHIPPED}/README.md cmake/mingw-w64-toolchain.cmake DESTINATION .
          COMPONENT library)
endif()
