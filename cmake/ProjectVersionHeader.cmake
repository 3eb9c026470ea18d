# Writes ProjectVersion.h from the VERSION file and, in a git checkout, the
# commit, which goes into the text form only. Run at configure time and at
# every build, so that a new commit shows without a new configure; the header
# is rewritten only when its text changes, so nothing rebuilds otherwise.
#
#   cmake -DSOURCE_DIR=<checkout> -DHEADER=<ProjectVersion.h> [-DGIT=<git>] -P ProjectVersionHeader.cmake
file(STRINGS ${SOURCE_DIR}/VERSION number LIMIT_COUNT 1)
string(STRIP "${number}" number)
if(NOT number MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "VERSION must hold MAJOR.MINOR.PATCH, got '${number}'")
endif()
set(major ${CMAKE_MATCH_1})
set(minor ${CMAKE_MATCH_2})
set(patch ${CMAKE_MATCH_3})

# Only the checkout's own .git counts: a tree unpacked inside some other
# repository is not a build of that repository's commit.
set(text ${number})
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} rev-parse --short=10 HEAD
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit)
    set(text "${number}+g${commit}")
  endif()
endif()

# Macros for the version resources, which the resource compiler reads too;
# constants for the code.
file(CONFIGURE OUTPUT ${HEADER} CONTENT [=[
// Generated from VERSION by cmake/ProjectVersionHeader.cmake.
#pragma once
#define PROJECT_PRODUCT_NAME "8051 Teaching Boards"
#define PROJECT_VERSION_TEXT "@text@"
#define PROJECT_VERSION_MAJOR @major@
#define PROJECT_VERSION_MINOR @minor@
#define PROJECT_VERSION_PATCH @patch@
#ifndef RC_INVOKED
constexpr const char* kProjectProductName = PROJECT_PRODUCT_NAME;
constexpr const char* kProjectVersion = PROJECT_VERSION_TEXT;
constexpr unsigned kProjectVersionMajor = PROJECT_VERSION_MAJOR;
constexpr unsigned kProjectVersionMinor = PROJECT_VERSION_MINOR;
constexpr unsigned kProjectVersionPatch = PROJECT_VERSION_PATCH;
#endif
]=] @ONLY)
