# The package "OrvoPlatform": the platform layer for outside programs (the generated programs and
# the sample). The build installs it into the program folder's "sdk" and exports it from the build
# tree, so that a project configures against either with
#   find_package(OrvoPlatform REQUIRED)   (OrvoPlatform_DIR = <sdk>/lib/cmake/OrvoPlatform, or
#                                          <build>/OrvoPlatform for the build tree)
# Targets: OrvoPlatform::Platform (the layer), OrvoPlatform::Entry (main for a program without its
# own, with the on-screen front end), OrvoPlatform::Qt, OrvoPlatform::rccheck (the resource
# checker); the function orvo_add_app_resources (cmake/package/OrvoPlatformResources.cmake).
# Component Html: OrvoPlatform::Html (the page view CHtmlView and its document CHtmlDocument over
# libgumbo); with Qt also OrvoPlatform::QtWeb (the page engine on screen) and
# OrvoPlatform::WebEntry, the entry of a program with page views, which also makes the engine.

# The program's entry for outside programs.
add_library(orvo_entry STATIC ${CMAKE_SOURCE_DIR}/platform/qt/entry/ProgramMain.cpp)
target_link_libraries(orvo_entry PUBLIC orvo_qt)
# The same entry for programs that show web pages: the page views get the page engine on screen.
add_library(orvo_web_entry STATIC ${CMAKE_SOURCE_DIR}/platform/qt/entry/ProgramMain.cpp)
target_compile_definitions(orvo_web_entry PRIVATE ORVO_ENTRY_PAGE_ENGINE=1)
target_link_libraries(orvo_web_entry PUBLIC orvo_qt_web)

# Outside programs link the sanitizer runtime with a sanitizer build of the layer.
if(ORVO_SANITIZE)
  target_link_options(orvo_platform INTERFACE ${ORVO_SANITIZER_FLAGS})
endif()

set_target_properties(orvo_platform PROPERTIES EXPORT_NAME Platform)
set_target_properties(orvo_qt PROPERTIES EXPORT_NAME Qt)
set_target_properties(orvo_entry PROPERTIES EXPORT_NAME Entry)
set_target_properties(orvo_rccheck PROPERTIES EXPORT_NAME rccheck)
set_target_properties(orvo_html PROPERTIES EXPORT_NAME Html)
set_target_properties(orvo_qt_web PROPERTIES EXPORT_NAME QtWeb)
set_target_properties(orvo_web_entry PROPERTIES EXPORT_NAME WebEntry)
set(ORVO_PACKAGE_TARGETS orvo_platform orvo_qt orvo_entry orvo_rccheck orvo_html orvo_qt_web orvo_web_entry)

install(TARGETS ${ORVO_PACKAGE_TARGETS} EXPORT OrvoPlatformTargets COMPONENT OrvoPlatform
  ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/ DESTINATION include/platform COMPONENT OrvoPlatform
  FILES_MATCHING PATTERN "*.h" PATTERN "*_test.h" EXCLUDE PATTERN "testdata" EXCLUDE)
install(EXPORT OrvoPlatformTargets NAMESPACE OrvoPlatform:: DESTINATION lib/cmake/OrvoPlatform COMPONENT OrvoPlatform)

# The config files: one for the installed package, one for the build tree.
set(ORVO_PACKAGE_BUILD_DIR ${CMAKE_BINARY_DIR}/OrvoPlatform)
export(EXPORT OrvoPlatformTargets NAMESPACE OrvoPlatform:: FILE ${ORVO_PACKAGE_BUILD_DIR}/OrvoPlatformTargets.cmake)
set(ORVO_PACKAGE_COMMAND_IDS "\${CMAKE_CURRENT_LIST_DIR}/../../../include/platform/ui/CommandIds.h")
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/OrvoPlatformConfig.cmake.in
  ${CMAKE_BINARY_DIR}/generated/install/OrvoPlatformConfig.cmake @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/README.md DESTINATION . COMPONENT OrvoPlatform)
install(FILES ${CMAKE_BINARY_DIR}/generated/install/OrvoPlatformConfig.cmake
  ${CMAKE_SOURCE_DIR}/cmake/package/OrvoPlatformResources.cmake
  DESTINATION lib/cmake/OrvoPlatform COMPONENT OrvoPlatform)
set(ORVO_PACKAGE_COMMAND_IDS "${CMAKE_SOURCE_DIR}/platform/ui/CommandIds.h")
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/OrvoPlatformConfig.cmake.in
  ${ORVO_PACKAGE_BUILD_DIR}/OrvoPlatformConfig.cmake @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/OrvoPlatformResources.cmake
  ${ORVO_PACKAGE_BUILD_DIR}/OrvoPlatformResources.cmake COPYONLY)

# The program folder's copy of the package.
add_custom_target(orvo_sdk ALL
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${ORVO_PROGRAM_DIR}/sdk --component OrvoPlatform
  COMMENT "Installing the platform package into the program folder's sdk" VERBATIM)
add_dependencies(orvo_sdk ${ORVO_PACKAGE_TARGETS})
