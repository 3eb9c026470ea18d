# The maker's web address goes to the shell as it is, so the configure step
# must take plain http(s) addresses and refuse anything else.
#   cmake -DSETTINGS=.../cmake/Settings.cmake -P WebAddressSettingTest.cmake
cmake_minimum_required(VERSION 3.20)

set(accepted
  "http://www.example.com/"
  "https://example.org/boards?id=4#top")
set(refused
  "file:///C:/Windows/System32/calc.exe"
  "calc.exe"
  "ftp://example.com/"
  "HTTP:/example.com"
  "http://"
  "http://example.com/a b"
  "http://example.com/\" & calc")

function(configure_result address out)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DMAKER_WEB_ADDRESS=${address}" -P ${SETTINGS}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

set(failures "")
foreach(address IN LISTS accepted)
  configure_result("${address}" result)
  if(NOT result EQUAL 0)
    list(APPEND failures "refused '${address}'")
  endif()
endforeach()
foreach(address IN LISTS refused)
  configure_result("${address}" result)
  if(result EQUAL 0)
    list(APPEND failures "accepted '${address}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "web address setting: ${failures}")
endif()
