# The generated record sets as an outside program builds them: test_generated_recordset runs a
# generation, then configures and builds generator/buildcheck/project over the build tree's
# platform package with this build's compilers and sanitizer flags (an initial cache the test
# passes with -C), and runs the result against the generated database.
set(cache "set(OrvoPlatform_DIR \"${CMAKE_BINARY_DIR}/OrvoPlatform\" CACHE PATH \"\")\n")
foreach(var CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER)
  if(${var})
    string(APPEND cache "set(${var} \"${${var}}\" CACHE STRING \"\")\n")
  endif()
endforeach()
if(ORVO_SANITIZE)
  string(REPLACE ";" " " flags "${ORVO_SANITIZER_FLAGS} -O1 -gline-tables-only -fno-omit-frame-pointer")
  string(APPEND cache "set(CMAKE_CXX_FLAGS \"${flags}\" CACHE STRING \"\")\n")
endif()
set(ORVO_RECORDSET_CHECK_CACHE ${CMAKE_BINARY_DIR}/generated/RecordSetCheckCache.cmake)
file(CONFIGURE OUTPUT ${ORVO_RECORDSET_CHECK_CACHE} CONTENT "${cache}")

add_executable(test_generated_recordset ${CMAKE_SOURCE_DIR}/generator/buildcheck/GeneratedRecordSetBuild_test.cpp)
target_link_libraries(test_generated_recordset PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
target_compile_definitions(test_generated_recordset PRIVATE ORVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ORVO_CMAKE_COMMAND="${CMAKE_COMMAND}" ORVO_RECORDSET_CHECK_CACHE="${ORVO_RECORDSET_CHECK_CACHE}")
add_dependencies(test_generated_recordset orvo_program_files orvo_platform orvo_qt orvo_entry orvo_rccheck)
orvo_register_test(test_generated_recordset)
