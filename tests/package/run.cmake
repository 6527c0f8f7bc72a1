# Installs BUILD_DIR into a scratch prefix, then builds and runs the consumer with
# the same compiler flags (a sanitizer build needs its runtime in the consumer too).
# The package answers to its own major.minor version only: asking for a later one fails.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix
                        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the consumer failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the consumer failed: ${rc}")
endif()
execute_process(COMMAND ${WORK_DIR}/build/consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(rc)
  message(FATAL_ERROR "the consumer failed: ${rc}")
endif()
string(STRIP "${out}" out)
if(NOT out STREQUAL "ci 1.5 2 3\n${VERSION}")
  message(FATAL_ERROR "the consumer printed '${out}', expected 'ci 1.5 2 3' and '${VERSION}'")
endif()

foreach(later IN ITEMS 1.1 2.0)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build-${later}
                          -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                          -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DWANT_VERSION=${later}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "find_package(JwwGaibu ${later}) accepted version ${VERSION}")
  endif()
  string(FIND "${err}" "${VERSION}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "find_package(JwwGaibu ${later}) failed without naming ${VERSION}:\n${err}")
  endif()
endforeach()
