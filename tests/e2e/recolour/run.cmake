# Installs BUILD_DIR into a scratch prefix, builds examples/recolour against it
# with the build's own compiler flags, and runs it on a copy of the example:
# the file it writes must match EXPECTED byte for byte; a wrong colour and a
# missing file must fail with their exit status, leaving the file alone.
file(REMOVE_RECURSE ${WORK_DIR})
function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

# With PREFIX given (the install the test run shares), it is used as it is.
if(DEFINED PREFIX)
  set(prefix ${PREFIX})
else()
  set(prefix ${WORK_DIR}/prefix)
  run_checked("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
endif()
run_checked("configuring recolour"
  ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run_checked("building recolour" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
set(tool ${WORK_DIR}/build/recolour)

# Colour 5: the selection again on the host's current layer group and layer.
file(COPY_FILE ${INPUT} ${WORK_DIR}/JWC_TEMP.TXT)
execute_process(COMMAND ${tool} 5 WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "recolour 5 exited with ${rc}")
endif()
file(READ ${WORK_DIR}/JWC_TEMP.TXT got HEX)
file(READ ${EXPECTED} want HEX)
if(NOT got STREQUAL want)
  file(READ ${WORK_DIR}/JWC_TEMP.TXT text)
  message(FATAL_ERROR "recolour 5 wrote:\n${text}")
endif()

# Usage errors and a missing file change nothing.
file(COPY_FILE ${INPUT} ${WORK_DIR}/JWC_TEMP.TXT)
foreach(args IN ITEMS "0" "10" "357" "x" "5;a;b")
  execute_process(COMMAND ${tool} ${args} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc
                  ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "recolour ${args} exited with ${rc}, not 2")
  endif()
endforeach()
execute_process(COMMAND ${tool} 5 ${WORK_DIR}/missing.txt RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "recolour on a missing file exited with ${rc}, not 3")
endif()
file(READ ${WORK_DIR}/JWC_TEMP.TXT got HEX)
file(READ ${INPUT} want HEX)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "a refused call changed the exchange file")
endif()
if(EXISTS ${WORK_DIR}/missing.txt)
  message(FATAL_ERROR "recolour created the missing file")
endif()
