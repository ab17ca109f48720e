# The package's own test: configures the sample program in a fresh folder against the package and
# builds it, so that a header, library or dependency the package forgot fails here.
#   cmake -DSOURCE=<sample> -DWORK=<fresh folder> -DPACKAGE_DIR=<folder of OrvoPlatformConfig.cmake>
#         [-DINSTALL_FROM=<Orvo build folder>] [-DCOMPILER_ARGS=...] -P TestPackage.cmake
# With INSTALL_FROM the package is first installed from that build into WORK/prefix, and
# PACKAGE_DIR is taken inside it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(INSTALL_FROM)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${INSTALL_FROM} --prefix ${WORK}/prefix --component OrvoPlatform
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the package failed")
  endif()
  set(PACKAGE_DIR ${WORK}/prefix/lib/cmake/OrvoPlatform)
endif()
string(REPLACE "|" ";" args "${COMPILER_ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G Ninja -DOrvoPlatform_DIR=${PACKAGE_DIR} ${args}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the sample against the package failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target Halvane halvane_database RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the sample against the package failed")
endif()
if(NOT EXISTS ${WORK}/build/bin/Halvane OR NOT EXISTS ${WORK}/build/bin/db/Object__3.mdb)
  message(FATAL_ERROR "the sample's program or database is missing")
endif()
