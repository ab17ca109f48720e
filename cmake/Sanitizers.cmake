# The sanitizer build and the fuzz targets (both need clang; see the README).
#
# ORVO_SANITIZE builds everything, tests included, with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer; undefined behaviour is never recovered from, so the first report
# ends the program and fails its test. ORVO_FUZZ adds libFuzzer's coverage instrumentation to the
# same build and makes the fuzz targets of fuzz/, so one build serves the tests and the fuzzing.
option(ORVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVO_FUZZ "Build the libFuzzer targets of fuzz/ (clang; implies ORVO_SANITIZE)" OFF)
option(ORVO_SANITIZE_EVERY_PROGRAM "Build and run every generated-program test and the package's sample builds in the sanitizer build too" OFF)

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
