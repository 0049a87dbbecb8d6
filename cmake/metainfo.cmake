# Writes the game's AppStream metainfo from dist/kelvarn.metainfo.xml.
# AppStream takes a screenshot only as a web address (the validator refuses a
# path, and no option lowers that). The pictures are docs/screenshots/; they are
# listed with SCREENSHOT_BASE_URL, the https address where that folder is
# published, and left out while the game has no such address.
#   include(): kelvarn_write_metainfo(SOURCE OUTPUT BASE_URL)
#   script:    cmake -DSOURCE=... -DOUTPUT=... [-DBASE_URL=https://...] -P metainfo.cmake
function(kelvarn_write_metainfo source output base_url)
  file(READ ${source} text)
  # The source's leading comment speaks of this file, not of the game.
  string(REGEX REPLACE "<!--[^>]*-->\n" "" text "${text}")
  if(base_url)
    if(NOT base_url MATCHES "^https://[A-Za-z0-9._~/%:-]+$")
      message(FATAL_ERROR "the screenshots' address must be a plain https address, not '${base_url}'")
    endif()
    string(REGEX REPLACE "/+$" "" base_url "${base_url}")
    string(REPLACE "@SCREENSHOT_BASE_URL@" "${base_url}" text "${text}")
  else()
    string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" text "${text}")
  endif()
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${source}: ${CMAKE_MATCH_0} is left unreplaced")
  endif()
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kelvarn_write_metainfo("${SOURCE}" "${OUTPUT}" "${BASE_URL}")
endif()
