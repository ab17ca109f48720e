# The sample program (sample/) as a sub-build against the build tree's platform package, like any
# outside program: the platform is compiled once, here, and the sub-build links it. CTest runs the
# sample's tests and the package's own build test (cmake/package/TestPackage.cmake).
include(ExternalProject)
set(ORVO_SAMPLE_DIR ${CMAKE_BINARY_DIR}/sample)
set(ORVO_SAMPLE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
  -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
# The sample is compiled with this build's settings of its type (in CI line tables only and
# compressed debug sections, as the rest of the build).
string(TOUPPER "${CMAKE_BUILD_TYPE}" sample_config)
if(sample_config)
  list(APPEND ORVO_SAMPLE_ARGS "-DCMAKE_CXX_FLAGS_${sample_config}=${CMAKE_CXX_FLAGS_${sample_config}}"
    "-DCMAKE_C_FLAGS_${sample_config}=${CMAKE_C_FLAGS_${sample_config}}")
endif()
foreach(kind EXE SHARED MODULE)
  if(CMAKE_${kind}_LINKER_FLAGS)
    list(APPEND ORVO_SAMPLE_ARGS "-DCMAKE_${kind}_LINKER_FLAGS=${CMAKE_${kind}_LINKER_FLAGS}")
  endif()
endforeach()
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND ORVO_SAMPLE_ARGS -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER})
endif()
if(ORVO_SANITIZE)
  # Its own code unoptimised, as the test programs are: its tests run in a second or two.
  string(REPLACE ";" " " flags "${ORVO_SANITIZER_FLAGS} -O0 -gline-tables-only -fno-omit-frame-pointer -Wno-overloaded-virtual")
  list(APPEND ORVO_SAMPLE_ARGS "-DCMAKE_CXX_FLAGS=${flags}")
endif()
ExternalProject_Add(halvane
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/sample
  BINARY_DIR ${ORVO_SAMPLE_DIR}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DOrvoPlatform_DIR=${CMAKE_BINARY_DIR}/OrvoPlatform -DHALVANE_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots ${ORVO_SAMPLE_ARGS}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  DEPENDS orvo_platform orvo_qt orvo_entry orvo_rccheck)

# The sample's tests, with the environment every test program gets.
orvo_test_environment(test_halvane environment env)
add_test(NAME test_halvane COMMAND ${ORVO_SAMPLE_DIR}/test_halvane WORKING_DIRECTORY ${env}/work)
set_tests_properties(test_halvane PROPERTIES TIMEOUT 600
  FIXTURES_REQUIRED orvo_test_scratch
  ENVIRONMENT "${environment};QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/qt/LeakSuppressions.txt:print_suppressions=0")

# The sample's frame on screen, with the Qt front end offscreen.
orvo_test_environment(test_halvane_screen environment env)
add_test(NAME test_halvane_screen COMMAND ${ORVO_SAMPLE_DIR}/test_halvane_screen WORKING_DIRECTORY ${env}/work)
set_tests_properties(test_halvane_screen PROPERTIES TIMEOUT 300
  FIXTURES_REQUIRED orvo_test_scratch
  ENVIRONMENT "${environment};QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/qt/LeakSuppressions.txt:print_suppressions=0")

# The package: the sample configured and built in a fresh folder against the build tree's export,
# and against the package installed into a prefix of its own. These builds show that the package's
# headers, libraries and dependencies are found and link, and run nothing: they compile without
# optimisation or debug information, which halves their time.
set(package_args ${ORVO_SAMPLE_ARGS})
if(sample_config)
  list(APPEND package_args "-DCMAKE_CXX_FLAGS_${sample_config}=-O0" "-DCMAKE_C_FLAGS_${sample_config}=-O0")
endif()
string(REPLACE ";" "|" args "${package_args}")
foreach(variant build_tree installed)
  set(extra)
  if(variant STREQUAL "installed")
    set(extra -DINSTALL_FROM=${CMAKE_BINARY_DIR})
  endif()
  add_test(NAME test_platform_package_${variant}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/sample -DWORK=${CMAKE_BINARY_DIR}/testenv/package_${variant}
      -DPACKAGE_DIR=${CMAKE_BINARY_DIR}/OrvoPlatform ${extra} "-DCOMPILER_ARGS=${args}"
      -P ${CMAKE_SOURCE_DIR}/cmake/package/TestPackage.cmake)
  set_tests_properties(test_platform_package_${variant} PROPERTIES TIMEOUT 900)
  # These two build the sample and run nothing of it, so the sanitizers have nothing to look at
  # there: the sanitizer build's sample sub-build above, which its tests run, already shows that
  # the package carries the sanitizer flags to an outside program. They are listed as disabled
  # there unless every program is kept (ORVO_SANITIZE_EVERY_PROGRAM).
  if(ORVO_SANITIZE AND NOT ORVO_SANITIZE_EVERY_PROGRAM)
    set_tests_properties(test_platform_package_${variant} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# orvo_add_app_resources on a small project of its own.
add_test(NAME test_platform_package_resources
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/cmake/package/testapp -DWORK=${CMAKE_BINARY_DIR}/testenv/package_resources
    -DPACKAGE_DIR=${CMAKE_BINARY_DIR}/OrvoPlatform "-DCOMPILER_ARGS=${args}"
    -P ${CMAKE_SOURCE_DIR}/cmake/package/TestAppResources.cmake)
set_tests_properties(test_platform_package_resources PROPERTIES TIMEOUT 900)
