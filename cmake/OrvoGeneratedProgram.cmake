# The first generated program: test_generated_program generates the fixture model with Window
# Software and lets the build step compile it with cmake and make over the program folder's
# "sdk" (once per run of the test program, with -O0 and no debug information; a sanitizer build
# passes its flags on through CXXFLAGS and LDFLAGS).
set(generated_flags "")
set(generated_link_flags "")
if(ORVO_SANITIZE)
  string(REPLACE ";" " " generated_flags "${ORVO_SANITIZER_FLAGS} -fno-omit-frame-pointer")
  set(generated_link_flags "${generated_flags}")
endif()
target_compile_definitions(orvo_testing_system PUBLIC ORVO_GENERATED_CXX_FLAGS="${generated_flags}"
  ORVO_GENERATED_LINK_FLAGS="${generated_link_flags}" ORVO_GENERATED_CXX="${CMAKE_CXX_COMPILER}"
  ORVO_GENERATED_CC="${CMAKE_C_COMPILER}")

add_executable(test_generated_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/GeneratedProgram_test.cpp)
target_link_libraries(test_generated_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_program)

# Texts a generated program shares with this program's own sources live twice, in the source and
# in a pattern: the grid and its off-screen drawing (the sample's), the record-set base and the
# declarations of the conversions (the user calculation library's _Convert.h). The build stops
# when a pattern no longer holds its source's text.
set(ORVO_FRAMES "${CMAKE_SOURCE_DIR}/data/program/Language/Project Frames")
set(ORVO_SHARED_TEXTS
  "sample/_CommonOpenSource.h|GeneralApplication/CommonOpenSourceH||"
  "sample/_CommonOpenSource.cpp|GeneralApplication/CommonOpenSourceCPP||"
  "sample/_MemDC.h|GeneralApplication/MemDCH||"
  "common/ExtRecordset.h|Database_Register/DatabaseRegisterH|class _CExtRecordset|"
  "common/ExtRecordset.cpp|Database_Register/DatabaseRegisterCPP|IMPLEMENT_DYNAMIC|"
  "data/program/Language/User_Calculation_Lib/_Convert.h|GeneralApplication/ConvertH|//Do not remove this beging line|//Do not remove this ending line")
set(shared_commands)
set(shared_depends)
foreach(entry IN LISTS ORVO_SHARED_TEXTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 pattern)
  list(GET parts 2 begin)
  list(GET parts 3 end)
  list(APPEND shared_commands COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/${source}
    "-DPATTERN=${ORVO_FRAMES}/${pattern}" "-DBEGIN=${begin}" "-DEND=${end}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckSharedText.cmake)
  list(APPEND shared_depends ${CMAKE_SOURCE_DIR}/${source} "${ORVO_FRAMES}/${pattern}")
  # The check fails when the source changes and the pattern does not.
  string(MAKE_C_IDENTIFIER "${pattern}" id)
  set(changed ${CMAKE_BINARY_DIR}/generated/shared_text_changed_${id})
  add_test(NAME shared_text_drift_${id}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${changed} "-DPATTERN=${ORVO_FRAMES}/${pattern}" "-DBEGIN=${begin}" "-DEND=${end}"
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckSharedText.cmake)
  file(READ ${CMAKE_SOURCE_DIR}/${source} original)
  string(REPLACE "\n}" "\n    // changed\n}" original "${original}")
  string(REPLACE "\n//Do not remove this ending line" "    int Changed();\n//Do not remove this ending line" original "${original}")
  file(WRITE ${changed} "${original}")
  set_tests_properties(shared_text_drift_${id} PROPERTIES WILL_FAIL TRUE)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated/shared_texts.checked
  ${shared_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/generated/shared_texts.checked
  DEPENDS ${shared_depends} ${CMAKE_SOURCE_DIR}/cmake/CheckSharedText.cmake
  COMMENT "Checking the texts shared by patterns and sources" VERBATIM)
add_custom_target(orvo_shared_texts_check ALL DEPENDS ${CMAKE_BINARY_DIR}/generated/shared_texts.checked)

# The generated program's conversions (theCnv), compiled from their patterns into a test of their
# own: the project name in the patterns is "ConvertCheck", the files are named as the generated
# project's sources include them.
set(convert_dir ${CMAKE_BINARY_DIR}/generated/convert_check)
foreach(pair "StdAfxH|stdafx.h" "ConvertH|_convert.h" "ConvertCPP|_Convert.cpp")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 pattern)
  list(GET pair 1 output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVO_FRAMES}/GeneralApplication/${pattern}")
  file(READ "${ORVO_FRAMES}/GeneralApplication/${pattern}" text)
  string(REPLACE "$#GeneralApplication#" "ConvertCheck" text "${text}")
  file(CONFIGURE OUTPUT ${convert_dir}/${output} CONTENT "${text}" @ONLY)
endforeach()
add_executable(test_generated_convert ${CMAKE_SOURCE_DIR}/generator/buildcheck/GeneratedConvert_test.cpp
  ${convert_dir}/_Convert.cpp)
target_include_directories(test_generated_convert PRIVATE ${convert_dir})
target_link_libraries(test_generated_convert PRIVATE orvo_testing platform_test_resources)
orvo_register_test(test_generated_convert)
# The object classes of a generated program, built on the same helper.
target_sources(test_generated_program PRIVATE ${CMAKE_SOURCE_DIR}/generator/buildcheck/ObjectClassesProgram_test.cpp)
# A form view in a generated program: its own model and build, run with headless scripts.
add_executable(test_generated_form_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/FormViewProgram_test.cpp)
target_link_libraries(test_generated_form_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_form_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_form_program)
# A dialog in a generated program, opened from the menu and run with headless scripts.
add_executable(test_generated_dialog_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/DialogProgram_test.cpp)
target_link_libraries(test_generated_dialog_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_dialog_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_dialog_program)
# A 'Data Assignment' process in a generated program, called from the start workflow.
add_executable(test_generated_data_assignment_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/DataAssignmentProgram_test.cpp)
target_link_libraries(test_generated_data_assignment_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_data_assignment_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_data_assignment_program)
# Browser buttons in a generated program: the page window's patterns, its build and its runs.
add_executable(test_generated_browser_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/BrowserButtonProgram_test.cpp)
target_link_libraries(test_generated_browser_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_browser_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_browser_program)
# The web program: its patterns expanded on the fixture, the CGI program built and run.
add_executable(test_generated_web_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/WebProgram_test.cpp)
target_link_libraries(test_generated_web_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_web_program orvo_program_files orvo_sdk orvo_patterns_check orvo_pbkdf2_probe)
orvo_register_test(test_generated_web_program)
# Its pages are parsed with libgumbo, the platform's HTML5 parser.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
target_link_libraries(test_generated_web_program PRIVATE PkgConfig::GUMBO)
# The web program's own request, text and page sources, compiled from their patterns into a test
# of their own (they need nothing of the platform).
set(web_library_dir ${CMAKE_BINARY_DIR}/generated/web_library_check)
set(web_library_sources)
foreach(pair "WEBFORMSTRINGH|_Web_STRING.h" "WEBFORMSTRINGCPP|_Web_STRING.cpp" "WEBFORMDICTH|_Web_DICT.h"
             "WEBFORMDICTCPP|_Web_DICT.cpp" "WEBFORMARRAYH|_Web_Array.h" "WEBFORMARRAYCPP|_Web_Array.cpp"
             "WEBFORMCGILibH|_Web_CGILib.h" "WEBFORMCGILibCPP|_Web_CGILib.cpp" "WEBFORMPARSEHTMH|_Web_PARSEHTM.h"
             "WEBFORMPARSEHTMCPP|_Web_PARSEHTM.cpp")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 pattern)
  list(GET pair 1 output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVO_FRAMES}/GeneralApplication/${pattern}")
  file(READ "${ORVO_FRAMES}/GeneralApplication/${pattern}" text)
  string(REPLACE "$#GeneralApplication#" "WebCheck" text "${text}")
  file(CONFIGURE OUTPUT ${web_library_dir}/${output} CONTENT "${text}" @ONLY)
  if(output MATCHES "\\.cpp$")
    list(APPEND web_library_sources ${web_library_dir}/${output})
  endif()
endforeach()
add_executable(test_generated_web_library ${CMAKE_SOURCE_DIR}/generator/buildcheck/WebLibrary_test.cpp ${web_library_sources})
target_include_directories(test_generated_web_library PRIVATE ${web_library_dir})
target_link_libraries(test_generated_web_library PRIVATE orvo_testing platform_test_resources)
orvo_register_test(test_generated_web_library)
# A designer's own names (blanks, Chinese, an apostrophe) through every button that reads or
# writes a row, in a form view and a dialog of one generated program.
add_executable(test_generated_blank_names_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/BlankNamesProgram_test.cpp)
target_link_libraries(test_generated_blank_names_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_blank_names_program orvo_program_files orvo_sdk orvo_patterns_check orvo_pbkdf2_probe)
target_compile_definitions(test_generated_blank_names_program PRIVATE ORVO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# Where xvfb-run is installed the test program runs on a display of its own, so that it also starts
# the generated program on screen and takes its pictures; its headless runs keep no display.
find_program(ORVO_XVFB_RUN xvfb-run)
if(ORVO_XVFB_RUN)
  orvo_test_environment(test_generated_blank_names_program environment env)
  add_test(NAME test_generated_blank_names_program
    COMMAND ${ORVO_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:test_generated_blank_names_program>
    WORKING_DIRECTORY ${env}/work)
  set_tests_properties(test_generated_blank_names_program PROPERTIES TIMEOUT 600
    FIXTURES_REQUIRED orvo_test_scratch
    ENVIRONMENT "${environment};CI=$ENV{CI};ORVO_UNDER_XVFB=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/qt/LeakSuppressions.txt:print_suppressions=0"
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::intercept_strndup=0")
else()
  orvo_register_test(test_generated_blank_names_program)
endif()
# Pictures in a generated program: a picture button and a picture item, built and run headless.
add_executable(test_generated_picture_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/PictureProgram_test.cpp)
target_link_libraries(test_generated_picture_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_picture_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_picture_program)
# Forms with a button of every kind in the window program, built with clang and warnings as errors,
# and run on the offscreen screen.
add_executable(test_generated_every_button_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/EveryButtonProgram_test.cpp)
target_link_libraries(test_generated_every_button_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_every_button_program orvo_program_files orvo_sdk orvo_patterns_check)
target_compile_definitions(test_generated_every_button_program PRIVATE ORVO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# It compares the pictures of the program on the offscreen screen.
find_package(Qt6 REQUIRED COMPONENTS Gui)
target_link_libraries(test_generated_every_button_program PRIVATE Qt6::Gui)
orvo_register_test(test_generated_every_button_program)
# The other kinds of generated software, each project built and run once: the testing programs
# (group data built in place by its command, global state by its own make file) in one program,
# the server services and the remote-controlled program (against the tool's trace link) in the
# other, so that the two can run side by side.
foreach(kinds testing services)
  add_executable(test_generated_kinds_program_${kinds} ${CMAKE_SOURCE_DIR}/generator/buildcheck/Kinds_${kinds}_Program_test.cpp)
  target_link_libraries(test_generated_kinds_program_${kinds} PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
  add_dependencies(test_generated_kinds_program_${kinds} orvo_program_files orvo_sdk orvo_patterns_check)
  orvo_register_test(test_generated_kinds_program_${kinds})
endforeach()
# Each of these holds several builds of generated projects (the kinds' and the every-button
# program's of forms with a button of every kind, the web program's three): on a machine that other
# builds share they take longer than the ten minutes a test program is given.
set_tests_properties(test_generated_kinds_program_testing test_generated_kinds_program_services
  test_generated_every_button_program test_generated_web_program PROPERTIES TIMEOUT 1500)
# A designer's names as code: the names refused before anything is written, and their near
# misses and shown names with quotes and backslashes in two programs built and run headless.
add_executable(test_generated_designer_names_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/DesignerNamesProgram_test.cpp)
target_link_libraries(test_generated_designer_names_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_designer_names_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_designer_names_program)
# Forms made in the form designer as a user makes them (its default buttons, boxes from the
# chooser), generated with Window Software, built and run headless.
add_executable(test_generated_designed_form_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/DesignedFormProgram_test.cpp)
target_link_libraries(test_generated_designed_form_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_designed_form_program orvo_program_files orvo_sdk orvo_patterns_check)
target_compile_definitions(test_generated_designed_form_program PRIVATE ORVO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# The web form's definition form and designer are pictured through the front end, offscreen.
target_link_libraries(test_generated_designed_form_program PRIVATE orvo_qt)
orvo_register_test(test_generated_designed_form_program)
set_property(TEST test_generated_designed_form_program APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/qt/LeakSuppressions.txt:print_suppressions=0")
# Tables and columns named with words of SQL ("Order", "Group", "Select") in a desktop and a web
# program, each built once and run.
add_executable(test_generated_keyword_names_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/KeywordNamesProgram_test.cpp)
target_link_libraries(test_generated_keyword_names_program PRIVATE orvo_testing_system orvo_system orvo_resources
  SQLite::SQLite3 PkgConfig::GUMBO)
add_dependencies(test_generated_keyword_names_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_keyword_names_program)
# A table with a field of every type the field list gives, on a dialog and a form view designed in
# the designer, built with GCC and with clang and run headless.
add_executable(test_generated_every_type_program ${CMAKE_SOURCE_DIR}/generator/buildcheck/EveryTypeProgram_test.cpp)
target_link_libraries(test_generated_every_type_program PRIVATE orvo_testing_system orvo_system orvo_resources SQLite::SQLite3)
add_dependencies(test_generated_every_type_program orvo_program_files orvo_sdk orvo_patterns_check)
orvo_register_test(test_generated_every_type_program)
