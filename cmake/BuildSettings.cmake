# Settings that keep the builds quick without dropping a check, given once every target exists
# (orvo_finish_targets, at the end of the top-level CMakeLists.txt).
#
# Test programs: their sources are most of a build's time, and what they check is compiled into
# the libraries the way the program has it. Their own code needs neither speed nor full debug
# information: the plain build (RelWithDebInfo) compiles it without optimisation and with line
# tables only (each test program is one large source, which GCC compiles in about 40 % less time
# so than at -O1), the sanitizer build without optimisation and without libFuzzer's coverage
# feedback.
#
# Precompiled headers: the headers that nearly every source includes (the standard library, the
# platform's core, the test framework, the model fixtures) are compiled once per build and shared
# by every target of the same compiler settings. The plain build compiles the libraries' and the
# test helpers' own sources without them: each source includes its own header first, which is
# what shows a header that does not compile on its own. The sanitizer build compiles everything
# with them. The test programs' headers belong to targets of their own (orvo_testing_pch,
# orvo_testing_system_pch); the test programs with the front end have one of their own, as Qt asks
# for position-independent code. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them all off.
#
# Benchmarks: only the plain build makes them (the sanitizer build still makes one by name).
#
# Generated programs: a test that generates a project, builds it and runs it spends nearly all its
# time in the generated project's compiler and in the run, and the sanitizer build would do the
# same again with the sanitizers on, ten times slower. What the sanitizers can find there is in
# the platform package and in the code the patterns write, as a generated program runs it: the
# desktop program's buttons of every kind and the web program's request handling (the part that
# reads what a browser sends) cover that code, and their tests stay in the sanitizer build
# (ORVO_SANITIZED_PROGRAM_TESTS). The generator's own code runs under the sanitizers in its own
# test programs. Every other generated-program test is built and run by the plain build alone; in
# the sanitizer build it is left out of the build and listed by CTest as disabled.
# -DORVO_SANITIZE_EVERY_PROGRAM=ON keeps them all.
set(ORVO_SANITIZED_PROGRAM_TESTS test_generated_every_button_program test_generated_web_program)
# Of those, the tests whose point is a property of the build tools alone, which the sanitizers
# find nothing in and the plain build runs: the IIS kind's project built with clang, and a build
# stopped by a fault in a generated source. The sanitizer build runs its program without them
# (GTEST_FILTER in the test's environment; a --gtest_filter given by hand still wins). Pairs of a
# test program and the GoogleTest filter it runs with there.
set(ORVO_SANITIZER_TEST_FILTERS
  test_generated_web_program
  "-WebProgramTest.TheIisKindBuildsTheSameProgram:WebProgramTest.AFaultInTheGeneratedSourceFailsTheBuildNamingFileAndLine")
# A test program whose own code does the work keeps -O1 in the plain build: test_testing's checks
# of the whole source tree read and match every source, which unoptimised took 36 s in place of 4.
set(ORVO_OPTIMISED_TESTS test_testing)

set(ORVO_PCH_PLATFORM <algorithm> <cstdint> <cstdio> <cstring> <deque> <functional> <map>
  <memory> <set> <string> <string_view> <utility> <vector>)
foreach(h core/Types.h core/String.h core/Object.h core/Exception.h core/Time.h core/List.h
    core/ObList.h core/Array.h core/StringArray.h core/MapStringToOb.h gdi/GdiTypes.h gdi/DC.h
    ui/Messages.h ui/CmdTarget.h ui/Wnd.h ui/WinApp.h ui/MessageBox.h db/Database.h db/Recordset.h)
  list(APPEND ORVO_PCH_PLATFORM ${CMAKE_SOURCE_DIR}/platform/${h})
endforeach()
set(ORVO_PCH_SYSTEM ${ORVO_PCH_PLATFORM})
foreach(h common/ModelDatabase.h common/ExtRecordset.h common/OrvoApp.h common/Globals.h
    common/ProjectInfo.h model/ModelItem.h)
  list(APPEND ORVO_PCH_SYSTEM ${CMAKE_SOURCE_DIR}/${h})
endforeach()
set(ORVO_PCH_TESTING <gtest/gtest.h> ${CMAKE_SOURCE_DIR}/testing/TempFolder.h
  ${CMAKE_SOURCE_DIR}/testing/OrvoTest.h)
set(ORVO_PCH_TESTS ${ORVO_PCH_PLATFORM} ${ORVO_PCH_TESTING})
set(ORVO_PCH_SYSTEM_TESTS ${ORVO_PCH_SYSTEM} ${ORVO_PCH_TESTING}
  ${CMAKE_SOURCE_DIR}/testing/SystemModelFixture.h)
set(ORVO_PCH_QT_TESTS ${ORVO_PCH_SYSTEM_TESTS} <QApplication> <QImage> <QWidget>)

# Gives a target the precompiled header made of the list named `headers` where `owner` is the
# target itself, or else reuses the one of `owner`, whose compiler settings it shares.
function(orvo_use_pch target owner headers)
  if(target STREQUAL owner)
    target_precompile_headers(${target} PRIVATE ${${headers}})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# The test programs, benchmarks and fuzz targets link shared copies of the libraries (one link of
# the libraries' code in place of one per program); the program and the build's own tools link the
# static libraries. -DORVO_SHARED_TESTS=OFF links everything statically.
option(ORVO_SHARED_TESTS "Link test programs, benchmarks and fuzz targets against shared copies of the libraries" ON)
set(ORVO_SHARED_COPIES orvo_platform orvo_html orvo_system orvo_qt orvo_qt_web)

# Makes <lib>_shared, called where <lib> is made: a shared library of the same object files as the
# static library <lib>, with its usage requirements, linking the shared copies of what <lib>
# links. The objects are position-independent for it (Debian's executables are anyway); without
# interposition a library's calls to itself stay as direct as in the static library.
function(orvo_add_shared_copy lib)
  if(NOT ORVO_SHARED_TESTS)
    return()
  endif()
  set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${lib} PRIVATE -fno-semantic-interposition)
  add_library(${lib}_shared SHARED $<TARGET_OBJECTS:${lib}>)
  # A library's calls to the functions it defines itself (its inline functions and template
  # members, the standard library's among them) bind to its own copies, compiled as the product
  # is: a program that links it (a benchmark, a test) compiles its own code otherwise and defines
  # many of the same functions, which would take the library's calls.
  target_link_options(${lib}_shared PRIVATE -Wl,-Bsymbolic-functions)
  get_target_property(includes ${lib} INTERFACE_INCLUDE_DIRECTORIES)
  if(includes)
    target_include_directories(${lib}_shared PUBLIC ${includes})
  endif()
  get_target_property(libs ${lib} INTERFACE_LINK_LIBRARIES)
  if(libs)
    orvo_shared_names(libs)
    target_link_libraries(${lib}_shared PUBLIC ${libs})
  endif()
  set_target_properties(${lib}_shared PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

# Replaces, in the list named `var`, each library of ORVO_SHARED_COPIES by its shared copy.
function(orvo_shared_names var)
  string(REPLACE ";" "|" names "${ORVO_SHARED_COPIES}")
  set(libs ${${var}})
  list(TRANSFORM libs REPLACE "^(${names})$" "\\1_shared")
  list(TRANSFORM libs REPLACE "^\\$<LINK_ONLY:(${names})>$" "$<LINK_ONLY:\\1_shared>")
  set(${var} ${libs} PARENT_SCOPE)
endfunction()

# Unity build of the libraries: CMake compiles a library's sources a batch at a time as one
# source that includes them, so the platform's and the model's headers are parsed once per batch
# instead of once per source. The sources keep their file-scope names apart (a helper's name says
# what it does in its file), so that a batch never turns two helpers into overloads of each
# other. Whether each header compiles on its own is shown by cmake/OrvoHeaderCheck.cmake, not by
# the library sources. -DORVO_UNITY_LIBRARIES=OFF compiles every source on its own again.
option(ORVO_UNITY_LIBRARIES "Compile the libraries' sources in batches (unity build)" ON)
set(ORVO_UNITY_BATCH_SIZE 32 CACHE STRING "How many library sources one unity source includes")
# (orvo_qt_web has a single source of its own besides Qt's generated one: no batch to make.)
set(ORVO_UNITY_LIBRARY_TARGETS orvo_platform orvo_html orvo_qt orvo_system)

function(orvo_unity_libraries)
  if(NOT ORVO_UNITY_LIBRARIES)
    return()
  endif()
  foreach(lib ${ORVO_UNITY_LIBRARY_TARGETS})
    set_target_properties(${lib} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVO_UNITY_BATCH_SIZE})
  endforeach()
  # The ODBC calls are compiled without the platform's types in front of them (see the precompiled
  # header below): in a batch, the sources before it would bring them in.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/db/OdbcApi.cpp
    TARGET_DIRECTORY orvo_platform PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # These define a class declared in a header with a member of a type of their own anonymous
  # namespace, which GCC accepts without a warning only in the source it compiles itself.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/generator/GeneratorSetup.cpp
    TARGET_DIRECTORY orvo_system PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/qt/QtFrontEnd.cpp
    TARGET_DIRECTORY orvo_qt PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Test programs compiled as one large source each (CMake's unity build): each test source
# instantiates the same test-framework and library templates again, so a test program compiled
# as one source (or as sources of ORVO_UNITY_TESTS_BATCH of its files each) spends about half the
# processor time (see docs/dev/building.md). The sources of one test program are therefore
# written so that they can share one translation unit: no two of them define a helper, constant
# or type of one name at file scope or in an anonymous namespace. -DORVO_UNITY_TESTS=OFF compiles
# each source on its own, which shows such a clash no longer and an error's place more plainly.
option(ORVO_UNITY_TESTS "Compile each test program's sources as one large source" ON)
set(ORVO_UNITY_TESTS_BATCH 0 CACHE STRING "How many of a test program's sources make one (0: all of them)")

function(orvo_unity_tests)
  if(NOT ORVO_UNITY_TESTS)
    return()
  endif()
  foreach(t ${ARGN})
    if(t MATCHES "^test_")
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${ORVO_UNITY_TESTS_BATCH})
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Each source is an included file of the unity source, where GCC warns of every test
        # class that derives from its file's fixture in an anonymous namespace, as meant.
        target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endforeach()
endfunction()

# The sanitizer build's system library: instrumented at -O1 its sources took about a quarter of
# the whole run's processor time to compile, three times what they take unoptimised, while its
# tests spend most of their time elsewhere (unoptimised, the sanitizer tests took about half as
# long again, most of it the pattern engine's expansions). So the library is compiled without
# optimisation, but for the pattern engine and the text functions of common/ that it and the
# designer's texts go through, which keep -O1: the engine's fuzz target made thirteen times fewer
# runs in its seconds without it. Those sources are compiled one by one, outside the
# batches and the shared header (which is made unoptimised), and the fuzz targets, which reuse the
# library's header, are unoptimised as it is. -DORVO_SANITIZE_OPTIMISED_SYSTEM=ON keeps the whole
# library at -O1.
option(ORVO_SANITIZE_OPTIMISED_SYSTEM "Compile the whole system library at -O1 in the sanitizer build" OFF)
function(orvo_sanitized_system_optimisation)
  if(NOT ORVO_SANITIZE OR ORVO_SANITIZE_OPTIMISED_SYSTEM)
    return()
  endif()
  target_compile_options(orvo_system PRIVATE -O0)
  foreach(t ${ARGN})
    if(t MATCHES "^(orvo_)?fuzz_")
      target_compile_options(${t} PRIVATE -O0)
    endif()
  endforeach()
  file(GLOB engine_sources ${CMAKE_SOURCE_DIR}/generator/Pattern*.cpp ${CMAKE_SOURCE_DIR}/generator/ParameterTexts.cpp)
  list(FILTER engine_sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(text TextConversions TextFiles TextScan NameTidy LabelText ListText BracketScan IdentifierCheck
      FileUtilities HtmlWriter)
    list(APPEND engine_sources ${CMAKE_SOURCE_DIR}/common/${text}.cpp)
  endforeach()
  set_source_files_properties(${engine_sources} TARGET_DIRECTORY orvo_system PROPERTIES
    COMPILE_OPTIONS -O1 SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(orvo_finish_targets)
  orvo_targets_below(${CMAKE_SOURCE_DIR} targets)
  orvo_unity_libraries()
  orvo_unity_tests(${targets})
  orvo_sanitized_system_optimisation(${targets})
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    foreach(owner orvo_testing_pch orvo_testing_system_pch)
      set(source ${CMAKE_BINARY_DIR}/generated/${owner}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "// Generated by the build: owns a precompiled header.\n")
      add_library(${owner} OBJECT ${source})
      list(APPEND targets ${owner})
    endforeach()
    target_link_libraries(orvo_testing_pch PRIVATE orvo_platform GTest::gtest)
    target_link_libraries(orvo_testing_system_pch PRIVATE orvo_system GTest::gtest)
    orvo_use_pch(orvo_testing_pch orvo_testing_pch ORVO_PCH_TESTS)
    orvo_use_pch(orvo_testing_system_pch orvo_testing_system_pch ORVO_PCH_SYSTEM_TESTS)
    if(ORVO_SANITIZE)
      orvo_use_pch(orvo_platform orvo_platform ORVO_PCH_PLATFORM)
      # The ODBC headers declare HWND and other names of the platform's types their own way, so
      # the ODBC calls are compiled without the platform's types in front of them.
      set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/db/OdbcApi.cpp
        TARGET_DIRECTORY orvo_platform PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      orvo_use_pch(orvo_system orvo_system ORVO_PCH_SYSTEM)
      orvo_use_pch(orvo_testing orvo_testing_pch ORVO_PCH_TESTS)
      orvo_use_pch(orvo_testing_system orvo_testing_system_pch ORVO_PCH_SYSTEM_TESTS)
    endif()
  endif()

  if(ORVO_SHARED_TESTS)
    foreach(t ${targets})
      if(t MATCHES "^(test_|orvo_testing|orvo_benchmark_|fuzz_|orvo_fuzz_support$)")
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
          get_target_property(libs ${t} ${property})
          if(libs)
            orvo_shared_names(libs)
            set_target_properties(${t} PROPERTIES ${property} "${libs}")
          endif()
        endforeach()
      endif()
    endforeach()
  endif()

  set(qt_owner "")
  foreach(t ${targets})
    get_target_property(libs ${t} LINK_LIBRARIES)
    set(optimised_test FALSE)
    if(t MATCHES "^(test_|orvo_testing)")
      if(ORVO_SANITIZE)
        target_compile_options(${t} PRIVATE -O0)
        if(ORVO_FUZZ)
          target_compile_options(${t} PRIVATE -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
        endif()
      elseif(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND t IN_LIST ORVO_OPTIMISED_TESTS)
        target_compile_options(${t} PRIVATE -O1 -g1)
        set(optimised_test TRUE)
      elseif(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
        target_compile_options(${t} PRIVATE -O0 -g1)
      endif()
    elseif(ORVO_SANITIZE AND t MATCHES "^orvo_benchmark_")
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
    if(ORVO_SANITIZE AND NOT ORVO_SANITIZE_EVERY_PROGRAM AND t MATCHES "^test_generated_.*program"
        AND NOT t IN_LIST ORVO_SANITIZED_PROGRAM_TESTS)
      # Built and run by the plain build's tests alone: see ORVO_SANITIZED_PROGRAM_TESTS.
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      foreach(test ${t} ${t}_xvfb)
        if(TEST ${test})
          set_tests_properties(${test} PROPERTIES DISABLED TRUE)
        endif()
      endforeach()
    endif()
    if(ORVO_SANITIZE AND NOT ORVO_SANITIZE_EVERY_PROGRAM AND TEST ${t})
      set(filters ${ORVO_SANITIZER_TEST_FILTERS})
      while(filters)
        list(POP_FRONT filters test filter)
        if(test STREQUAL t)
          set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=${filter}")
        endif()
      endwhile()
    endif()

    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
      continue()
    elseif(optimised_test)
      # Optimised, unlike the shared header.
      continue()
    elseif(t MATCHES "^test_" AND ("orvo_qt_web" IN_LIST libs OR "orvo_qt_web_shared" IN_LIST libs))
      # The browser engine's test programs (one source each) compile with the engine's settings,
      # which no shared header was made with.
      continue()
    elseif(t MATCHES "^test_" AND ("orvo_qt" IN_LIST libs OR "orvo_qt_shared" IN_LIST libs))
      # The first test program with the front end owns this header; the others reuse it.
      if(NOT qt_owner)
        set(qt_owner ${t})
      endif()
      orvo_use_pch(${t} ${qt_owner} ORVO_PCH_QT_TESTS)
    elseif(t MATCHES "^test_" AND "Qt6::Gui" IN_LIST libs)
      # A test program that uses Qt itself is compiled position-independent, as Qt asks, which
      # the system tests' shared header was not made with.
      continue()
    elseif(t MATCHES "^test_" AND "orvo_testing_system" IN_LIST libs)
      orvo_use_pch(${t} orvo_testing_system_pch ORVO_PCH_SYSTEM_TESTS)
    elseif(t MATCHES "^test_" AND "orvo_testing" IN_LIST libs)
      orvo_use_pch(${t} orvo_testing_pch ORVO_PCH_TESTS)
    elseif(ORVO_SANITIZE AND t MATCHES "^(orvo_)?fuzz_")
      # The header is compiled as the library's sources are, position-independent.
      if(ORVO_SHARED_TESTS)
        target_compile_options(${t} PRIVATE -fPIC -fno-semantic-interposition)
      endif()
      orvo_use_pch(${t} orvo_system ORVO_PCH_SYSTEM)
    endif()
  endforeach()
endfunction()
