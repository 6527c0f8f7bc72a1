# Installs BUILD_DIR into a scratch prefix, then builds and runs the consumer with
# the same compiler flags (a sanitizer build needs its runtime in the consumer too).
# The package answers to its own major.minor version only: asking for a later one fails.
# Consumers include <JwwGaibu/...>; nothing else is installed at the top of include/.
# With PREFIX given (an unpacked release package), the consumer is built against it
# instead.
file(REMOVE_RECURSE ${WORK_DIR})
if(DEFINED PREFIX)
  file(MAKE_DIRECTORY ${WORK_DIR})
  file(CREATE_LINK ${PREFIX} ${WORK_DIR}/prefix SYMBOLIC)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                  RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "install failed: ${rc}")
  endif()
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
file(REAL_PATH ${WORK_DIR}/build consumer_dir)
set(expected "ci 1.5 2 3\ntexts 1 1\nwalk completed, 8 lines\nbox centre 1.5 1.5\n${consumer_dir}/JWC_TEMP.TXT\n${VERSION}")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the consumer printed '${out}', expected '${expected}'")
endif()

# The C program over the shared library, and the ABI version its header states.
file(STRINGS ${WORK_DIR}/prefix/include/JwwGaibu/jwg.h abi REGEX "^#define JWG_ABI_VERSION [0-9]+$")
string(REGEX REPLACE "^#define JWG_ABI_VERSION " "" JWG_ABI "${abi}")
execute_process(COMMAND ${WORK_DIR}/build/c_consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(rc)
  message(FATAL_ERROR "the C consumer failed: ${rc}")
endif()
string(STRIP "${out}" out)
# The circle, then the text written back onto layer 5 with its own state lines.
if(NOT out MATCHES "^ci 1.5 2 3\nlg0\nly5\n.*\nch 0 0 1 0 \"AB\nly0\ntexts 1, ABI ${JWG_ABI}$")
  message(FATAL_ERROR "the C consumer printed '${out}'")
endif()

# Only the package's own folder lands at the top of the consumer's include path.
file(GLOB top RELATIVE ${WORK_DIR}/prefix/include ${WORK_DIR}/prefix/include/*)
if(NOT top STREQUAL "JwwGaibu")
  message(FATAL_ERROR "include/ holds '${top}', expected only the folder JwwGaibu")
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
