# The project's one version number, from the VERSION file (MAJOR.MINOR.PATCH).
# A build from a git checkout adds the commit to the text form only. The
# header is brought up to date at every build (cmake/ProjectVersionHeader.cmake).
#
#   target_link_libraries(program PRIVATE projectversion)
#   #include "ProjectVersion.h"   // kProjectVersion, kProjectVersionMajor...
#
#   add_version_resource(program "What the program is" [LANGUAGE 0804])
#
# gives a binary the version resource that Explorer's file properties show:
# the numeric file and product version MAJOR.MINOR.PATCH.0, and as text the
# version with its commit, the description and the product name. LANGUAGE is
# the resource language in hex, by default 0409 (English, US).
find_package(Git QUIET)
set(PROJECT_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/version/ProjectVersion.h)
set(version_header_command ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DHEADER=${PROJECT_VERSION_HEADER} -DGIT=${GIT_EXECUTABLE}
    -P ${CMAKE_CURRENT_LIST_DIR}/ProjectVersionHeader.cmake)
execute_process(COMMAND ${version_header_command} RESULT_VARIABLE version_result)
if(NOT version_result EQUAL 0)
  message(FATAL_ERROR "could not write ${PROJECT_VERSION_HEADER}")
endif()
add_custom_target(projectversion_header COMMAND ${version_header_command}
                  BYPRODUCTS ${PROJECT_VERSION_HEADER} VERBATIM)
add_library(projectversion INTERFACE)
target_include_directories(projectversion INTERFACE ${CMAKE_BINARY_DIR}/generated/version)
add_dependencies(projectversion projectversion_header)

set(VERSION_RESOURCE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/VersionResource.rc.in)

function(add_version_resource target description)
  cmake_parse_arguments(VR "" "LANGUAGE" "" ${ARGN})
  if(NOT VR_LANGUAGE)
    set(VR_LANGUAGE 0409)
  elseif(NOT VR_LANGUAGE MATCHES "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
    message(FATAL_ERROR "add_version_resource(${target}): LANGUAGE wants four hex digits")
  endif()
  math(EXPR language_primary "0x${VR_LANGUAGE} & 0x3FF")
  math(EXPR language_sub "0x${VR_LANGUAGE} >> 10")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type VFT_APP)
  else()
    set(file_type VFT_DLL)
  endif()
  file(READ ${VERSION_RESOURCE_TEMPLATE} template)
  string(CONFIGURE "${template}" resource @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  file(GENERATE OUTPUT ${rc} CONTENT "${resource}")
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${PROJECT_VERSION_HEADER})
  target_link_libraries(${target} PRIVATE projectversion)
endfunction()
