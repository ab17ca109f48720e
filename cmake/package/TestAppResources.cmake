# The test of orvo_add_app_resources: a small project embeds its script, its id headers, the
# standard command ids and the files the script names, and nothing else beside them; a fault in
# the script stops the build with the script's file and line.
#   cmake -DSOURCE=<testapp> -DWORK=<fresh folder> -DPACKAGE_DIR=<...> [-DCOMPILER_ARGS=...] -P TestAppResources.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK}/src)
string(REPLACE "|" ";" args "${COMPILER_ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G Ninja -DOrvoPlatform_DIR=${PACKAGE_DIR} ${args}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the resource probe failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the resource probe failed")
endif()
execute_process(COMMAND ${WORK}/build/list_resources OUTPUT_VARIABLE names RESULT_VARIABLE result)
set(expected "app.rc\nplatform/ui/CommandIds.h\nids.h\ndata/one.txt\npic.bmp\n")
if(NOT result EQUAL 0 OR NOT names STREQUAL expected)
  message(FATAL_ERROR "embedded files (exit ${result}):\n${names}expected:\n${expected}")
endif()

# A fault on the script's line 8 stops the build and names it.
file(READ ${WORK}/src/res/app.rc script)
string(REPLACE "END\n\nIDR_DATA" "END\n\nIDR_DATA DATA BEGIN 70000 END\nIDR_DATA" script "${script}")
file(WRITE ${WORK}/src/res/app.rc "${script}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the faulty script built")
endif()
if(NOT "${out}${err}" MATCHES "res/app.rc:8: error: 70000 does not fit in 16 bits")
  message(FATAL_ERROR "the build did not name the fault:\n${out}${err}")
endif()
