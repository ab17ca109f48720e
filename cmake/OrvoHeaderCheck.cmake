# Every header of the platform and the system compiles on its own: the build compiles one source
# per header that includes nothing but it. The sanitizer build leaves it out (the same check again,
# at twice the cost). Test headers (*_test.h) and test data are not checked.
if(NOT ORVO_SANITIZE)
  set(header_check_dir ${CMAKE_BINARY_DIR}/header_check)
  set(header_check_sources)
  foreach(folder platform common model formrules dialogs diagram workflow designer forms editor
                 expression browser books check generator app)
    file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER headers EXCLUDE REGEX "(_test\\.h$|/testdata/)")
    foreach(header ${headers})
      set(source ${header_check_dir}/${header}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND header_check_sources ${source})
    endforeach()
  endforeach()
  add_library(orvo_header_check OBJECT ${header_check_sources})
  target_link_libraries(orvo_header_check PRIVATE orvo_system orvo_qt_web)
  # Only whether it compiles counts: no optimisation, no debug information.
  target_compile_options(orvo_header_check PRIVATE -O0 -g0)
endif()
