# The web build's libraries (scripts/web): SDL2, libpng, zlib, libjpeg-turbo,
# libogg and libvorbis built for WebAssembly by tools/web/build-deps into
# KELVARN_WEB_DEPS, under the names the native build finds them by.
if(NOT KELVARN_WEB_DEPS OR NOT EXISTS ${KELVARN_WEB_DEPS}/.complete)
  message(FATAL_ERROR "KELVARN_WEB_DEPS names no folder tools/web/build-deps made (scripts/web sets it)")
endif()

function(kelvarn_web_library target)  # target INCLUDE_DIR library files...
  set(libraries)
  foreach(name ${ARGN})
    list(APPEND libraries ${KELVARN_WEB_DEPS}/lib/${name})
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KELVARN_WEB_DEPS}/include;${KELVARN_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

kelvarn_web_library(PkgConfig::SDL2 libSDL2.a)
kelvarn_web_library(PkgConfig::VORBIS libvorbisfile.a libvorbisenc.a libvorbis.a libogg.a)
kelvarn_web_library(PNG::PNG libpng16.a libz.a)
kelvarn_web_library(JPEG::JPEG libjpeg.a)
kelvarn_web_library(nlohmann_json::nlohmann_json)
# No threads in the page: the music decodes in the audio callback, and the
# settings saver and the drawing fall back to the game's own thread.
add_library(Threads::Threads INTERFACE IMPORTED)
