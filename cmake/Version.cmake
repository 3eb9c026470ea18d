# The project's one version number, from the VERSION file (MAJOR.MINOR.PATCH).
# A build from a git checkout adds the commit to the text form only.
#
#   target_link_libraries(program PRIVATE projectversion)
#   #include "ProjectVersion.h"   // kProjectVersion, kProjectVersionMajor...
file(STRINGS ${PROJECT_SOURCE_DIR}/VERSION PROJECT_VERSION_NUMBER LIMIT_COUNT 1)
string(STRIP "${PROJECT_VERSION_NUMBER}" PROJECT_VERSION_NUMBER)
if(NOT PROJECT_VERSION_NUMBER MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "VERSION must hold MAJOR.MINOR.PATCH, got '${PROJECT_VERSION_NUMBER}'")
endif()
set(PROJECT_VERSION_MAJOR_NUMBER ${CMAKE_MATCH_1})
set(PROJECT_VERSION_MINOR_NUMBER ${CMAKE_MATCH_2})
set(PROJECT_VERSION_PATCH_NUMBER ${CMAKE_MATCH_3})

set(PROJECT_VERSION_TEXT ${PROJECT_VERSION_NUMBER})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=10 HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit)
    set(PROJECT_VERSION_TEXT "${PROJECT_VERSION_NUMBER}+g${commit}")
  endif()
endif()

set(version_dir ${CMAKE_BINARY_DIR}/generated/version)
file(CONFIGURE OUTPUT ${version_dir}/ProjectVersion.h CONTENT [=[
// Generated from VERSION by cmake/Version.cmake.
#pragma once
#define PROJECT_VERSION_TEXT "@PROJECT_VERSION_TEXT@"
constexpr const char* kProjectVersion = PROJECT_VERSION_TEXT;
constexpr unsigned kProjectVersionMajor = @PROJECT_VERSION_MAJOR_NUMBER@;
constexpr unsigned kProjectVersionMinor = @PROJECT_VERSION_MINOR_NUMBER@;
constexpr unsigned kProjectVersionPatch = @PROJECT_VERSION_PATCH_NUMBER@;
]=] @ONLY)
add_library(projectversion INTERFACE)
target_include_directories(projectversion INTERFACE ${version_dir})
