# Build-time settings shared by both plug-ins.
set(MAKER_WEB_ADDRESS "http://www.example.com/" CACHE STRING
    "The maker's web address that the boards' link areas open")
# The shell runs whatever it is given, so only a plain web address is allowed.
if(NOT MAKER_WEB_ADDRESS MATCHES "^https?://[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
  message(FATAL_ERROR "MAKER_WEB_ADDRESS must be an http:// or https:// URL, got '${MAKER_WEB_ADDRESS}'")
endif()
