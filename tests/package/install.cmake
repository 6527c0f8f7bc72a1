# Installs BUILD_DIR into PREFIX, emptied first: the one install that the tests
# building against the package share.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

# The tests' fault plan stays out of the installed library: no installed header
# declares it, and no installed library holds its code (the library keeps only a
# failure hook that nothing sets).
file(GLOB_RECURSE headers ${PREFIX}/include/*)
foreach(header ${headers})
  file(STRINGS ${header} plan REGEX "TFaultPlan|Faults\\(\\)")
  if(plan)
    message(FATAL_ERROR "${header} declares the tests' fault plan: ${plan}")
  endif()
endforeach()
if(NM)
  file(GLOB_RECURSE libraries ${PREFIX}/*.a)
  foreach(library ${libraries})
    execute_process(COMMAND ${NM} -C ${library} OUTPUT_VARIABLE symbols ERROR_QUIET
                    RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "${NM} failed on ${library}")
    endif()
    string(REGEX MATCH "[^\n]*(TFaultPlan|FileIo::Faults\\(\\))[^\n]*" plan "${symbols}")
    if(plan)
      message(FATAL_ERROR "${library} holds the tests' fault plan: ${plan}")
    endif()
  endforeach()
endif()
