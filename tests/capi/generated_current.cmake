# The checked-in output of jwggen is what jwggen writes now: run into a scratch
# folder and compared file by file.
#   cmake -DJWGGEN=... -DSOURCE_DIR=... -DWORK_DIR=... -P generated_current.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${JWGGEN} ${WORK_DIR} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "jwggen failed: ${rc}")
endif()
set(stale "")
foreach(file include/JwwGaibu/jwg_records.h bindings/python/jwwgaibu/_records.py
             bindings/dotnet/JwwGaibu.Records.cs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${file} ${SOURCE_DIR}/${file}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${file})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Out of date with the description of the kinds and fields: ${stale}\n"
                      "Regenerate them with: cmake --build build/default --target jwg_generate")
endif()
