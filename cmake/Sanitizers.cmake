# The sanitizer build and the fuzz targets (both need clang; see the README).
#
# ORVO_SANITIZE builds everything, tests included, with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer; undefined behaviour is never recovered from, so the first report
# ends the program and fails its test. ORVO_FUZZ adds libFuzzer's coverage instrumentation to the
# same build and makes the fuzz targets of fuzz/, so one build serves the tests and the fuzzing.
option(ORVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVO_FUZZ "Build the libFuzzer targets of fuzz/ (clang; implies ORVO_SANITIZE)" OFF)

if(ORVO_FUZZ)
  set(ORVO_SANITIZE ON)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
endif()

if(ORVO_SANITIZE)
  set(ORVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  # Light optimisation keeps the instrumented tests quick; line tables are all that symbolized
  # reports need and cost far less to compile and link than full debug information.
  add_compile_options(${ORVO_SANITIZER_FLAGS} -O1 -gline-tables-only -fno-omit-frame-pointer)
  add_link_options(${ORVO_SANITIZER_FLAGS})
  # Clang warns where a class declares its own Create beside the window's virtual one, which is
  # how the window classes are meant to be.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-overloaded-virtual)
  endif()
  if(ORVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()

# In the sanitizer build the test programs compile without optimisation and share one
# precompiled header of the test framework and the standard library: their sources are most of
# the build's time, and they need neither speed nor coverage feedback. Called once every target
# exists. (The plain build keeps compiling each header on its own, which is what shows a header
# that does not compile alone.)
function(orvo_sanitizer_test_settings)
  if(NOT ORVO_SANITIZE)
    return()
  endif()
  set(tests)
  foreach(dir ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/testing)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      if(t MATCHES "^(test_|orvo_testing)")
        list(APPEND tests ${t})
      endif()
    endforeach()
  endforeach()
  foreach(t ${tests})
    target_compile_options(${t} PRIVATE -O0)
    if(ORVO_FUZZ)
      target_compile_options(${t} PRIVATE -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    endif()
    if(t STREQUAL "test_platform_qt" OR t STREQUAL "test_app_screen")
      # Qt asks for position-independent code, which the shared header was not compiled as.
    elseif(t STREQUAL "orvo_testing")
      target_precompile_headers(${t} PRIVATE <gtest/gtest.h> <filesystem> <functional> <map> <memory> <regex>
                                <string> <vector> "${CMAKE_SOURCE_DIR}/platform/core/String.h")
    else()
      target_precompile_headers(${t} REUSE_FROM orvo_testing)
    endif()
  endforeach()
endfunction()
