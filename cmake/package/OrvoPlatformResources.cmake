# orvo_add_app_resources(<target> RC <script> HEADERS <id header> ...)
#
# Checks the program's resource script with the platform's resource checker and embeds into the
# target the script, its id headers, the standard command ids header ("platform/ui/CommandIds.h")
# and the files the script names (icons, bitmaps, custom resources), each under its path relative
# to the script's folder, and nothing else. A fault in the script stops the build with file, line
# and reason. The program serves them through the platform's resource mechanism.
function(orvo_add_app_resources target)
  cmake_parse_arguments(ARG "" "RC" "HEADERS" ${ARGN})
  if(NOT ARG_RC)
    message(FATAL_ERROR "orvo_add_app_resources: RC <script> is required")
  endif()
  get_filename_component(script ${ARG_RC} ABSOLUTE)
  get_filename_component(folder ${script} DIRECTORY)
  set(extras platform/ui/CommandIds.h=${OrvoPlatform_COMMAND_IDS})
  set(depends ${script} ${OrvoPlatform_COMMAND_IDS})
  foreach(header ${ARG_HEADERS})
    get_filename_component(header ${header} ABSOLUTE)
    file(RELATIVE_PATH name ${folder} ${header})
    list(APPEND extras ${name}=${header})
    list(APPEND depends ${header})
  endforeach()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(OUTPUT ${generated}
    COMMAND OrvoPlatform::rccheck --app ${generated} ${script} ${extras}
    DEPENDS OrvoPlatform::rccheck ${depends}
    DEPFILE ${generated}.d
    COMMENT "Checking and embedding the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
endfunction()
