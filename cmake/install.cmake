# Installing the game. `cmake --install BUILD --prefix P` puts
#   P/bin/kelvarn
#   P/share/kelvarn/          pdata.dat, mdata.dat, m2data.dat, levels.txt (the level table, as
#                             the build checked it) and img/ (the score page's pictures)
#   P/share/applications/kelvarn.desktop
#   P/share/icons/hicolor/NxN/apps/kelvarn.png
#   P/share/man/man6/kelvarn.6
#   P/share/metainfo/kelvarn.metainfo.xml
include(GNUInstallDirs)
set(KELVARN_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kelvarn)

# The game finds its installed data relative to its own place (../share/kelvarn
# from bin/), so an installed tree works under any prefix it is moved to.
file(RELATIVE_PATH KELVARN_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kelvarn)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/data_dir.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS KELVARN_INSTALLED_DATA_DIR="${KELVARN_INSTALLED_DATA_DIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/options.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS KELVARN_VERSION="${PROJECT_VERSION}")

install(TARGETS kelvarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/pdata.dat ${CMAKE_BINARY_DIR}/mdata.dat ${CMAKE_BINARY_DIR}/m2data.dat
              ${CMAKE_BINARY_DIR}/levels.txt
  DESTINATION ${KELVARN_DATA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/img DESTINATION ${KELVARN_DATA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/dist/kelvarn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/kelvarn.6 ${CMAKE_BINARY_DIR}/kelvarn.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/kelvarn.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(KELVARN_SCREENSHOT_BASE_URL "" CACHE STRING
  "https address where docs/screenshots/ is published; the metainfo lists the screenshots only with it")
include(${CMAKE_SOURCE_DIR}/cmake/metainfo.cmake)
kelvarn_write_metainfo(${CMAKE_SOURCE_DIR}/dist/kelvarn.metainfo.xml ${CMAKE_BINARY_DIR}/kelvarn.metainfo.xml
  "${KELVARN_SCREENSHOT_BASE_URL}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/kelvarn.metainfo.xml)
install(FILES ${CMAKE_BINARY_DIR}/kelvarn.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The installed game, played from a temporary prefix, and the files a desktop
# and man read, checked by their own tools (scripts/setup installs them).
add_test(NAME Install.IntoATemporaryPrefix
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(Install.IntoATemporaryPrefix PROPERTIES TIMEOUT 300)
