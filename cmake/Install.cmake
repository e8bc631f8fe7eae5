# Installing Zorvan as a Linux game: the program under libexec, its data under
# share/zorvan, a launcher in games that starts it in the player's own run directory, a
# desktop entry, icons, a manual page and the licence, all in the installation component
# "game"; and two Debian packages: the game, and the engine's development files
# (engine/cmake/Package.cmake, the component "dev"). The Windows build packs a folder of
# its own.
if(WIN32)
  return()
endif()

include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
# Debian puts the programs of games in /usr/games (also on its users' PATH), and so do
# /usr/local/games and the launcher.
set(ZV_INSTALL_GAMESDIR games CACHE PATH "Where the launcher goes (relative to the prefix)")

set(ZV_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZV_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(ZV_INSTALL_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zorvan)
set(ZV_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zorvan)
# The package's name, as Debian wants it, not the project's.
set(ZV_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zorvan)
set(ZV_ICON_SIZES 48 64 128 256)

# zv_from_launcher(VAR DIR): where the launcher finds DIR: beside itself when both are
# relative to the prefix, so that the installed tree works wherever it is put.
function(zv_from_launcher var dir)
  if(IS_ABSOLUTE ${dir})
    set(${var} ${dir} PARENT_SCOPE)
  elseif(IS_ABSOLUTE ${ZV_INSTALL_GAMESDIR})
    set(${var} ${CMAKE_INSTALL_PREFIX}/${dir} PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative /prefix/${ZV_INSTALL_GAMESDIR} /prefix/${dir})
    set(${var} "$here/${relative}" PARENT_SCOPE)
  endif()
endfunction()
zv_from_launcher(ZV_GAME_PATH ${ZV_INSTALL_GAME_DIR}/zorvan)
zv_from_launcher(ZV_DATA_PATH ${ZV_INSTALL_DATA_DIR})
configure_file(${ZV_PACKAGING_DIR}/zorvan.in ${ZV_PACKAGING_OUT}/zorvan @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# The changelog's newest entry names the version being packaged.
file(STRINGS ${ZV_PACKAGING_DIR}/changelog ZV_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ZV_CHANGELOG_TOP MATCHES "^zorvan \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for version "
    "${PROJECT_VERSION}: ${ZV_CHANGELOG_TOP}")
endif()

# The copyright file in Debian's format, with the licence's terms from LICENSE (from
# "Permission", below the title and copyright lines).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ZV_LICENSE_TEXT)
string(FIND "${ZV_LICENSE_TEXT}" "Permission" ZV_TERMS_AT)
string(SUBSTRING "${ZV_LICENSE_TEXT}" ${ZV_TERMS_AT} -1 ZV_LICENSE_TEXT)
string(STRIP "${ZV_LICENSE_TEXT}" ZV_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" ZV_LICENSE_TEXT "${ZV_LICENSE_TEXT}")
string(REPLACE "\n" "\n " ZV_LICENSE_TEXT "${ZV_LICENSE_TEXT}")
configure_file(${ZV_PACKAGING_DIR}/copyright.in ${ZV_PACKAGING_OUT}/copyright @ONLY)

# The icon is drawn with ImageMagick from the sprite files and the font.
find_program(ZV_CONVERT convert)
if(NOT ZV_CONVERT)
  message(FATAL_ERROR "ImageMagick's convert not found: install the Debian package imagemagick")
endif()
set(ZV_ICONS)
foreach(size ${ZV_ICON_SIZES})
  list(APPEND ZV_ICONS ${ZV_PACKAGING_OUT}/icons/${size}x${size}/zorvan.png)
endforeach()
add_custom_command(OUTPUT ${ZV_ICONS}
  COMMAND bash ${ZV_PACKAGING_DIR}/make-icon.sh ${ZV_FONT_SOURCE} ${PROJECT_SOURCE_DIR}/sprites
          ${ZV_PACKAGING_OUT}/icons ${ZV_ICON_SIZES}
  DEPENDS ${ZV_PACKAGING_DIR}/make-icon.sh ${ZV_FONT_SOURCE} ${ZV_SPRITES}
  COMMENT "Drawing the icon")

# Compressed as Debian wants them: gzip -9, without a time stamp.
set(ZV_GZIPPED)
foreach(file zorvan.6 changelog)
  add_custom_command(OUTPUT ${ZV_PACKAGING_OUT}/${file}.gz
    COMMAND gzip -9n -c ${ZV_PACKAGING_DIR}/${file} > ${ZV_PACKAGING_OUT}/${file}.gz
    DEPENDS ${ZV_PACKAGING_DIR}/${file})
  list(APPEND ZV_GZIPPED ${ZV_PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(packaging-files ALL DEPENDS ${ZV_ICONS} ${ZV_GZIPPED})

# The engine's reference, the HTML that docs/Doxyfile makes from the public headers and
# the guide, goes with the development files. Its warnings are the engine stage's of
# test.sh to fail on; here they are only shown.
find_program(ZV_DOXYGEN doxygen)
if(NOT ZV_DOXYGEN)
  message(FATAL_ERROR "Doxygen not found: install the Debian package doxygen")
endif()
set(ZV_REFERENCE_OUT ${ZV_PACKAGING_OUT}/reference)
file(GLOB_RECURSE ZV_REFERENCE_INPUTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/include/*.h)
file(WRITE ${ZV_PACKAGING_OUT}/Doxyfile "@INCLUDE = \"${PROJECT_SOURCE_DIR}/docs/Doxyfile\"
OUTPUT_DIRECTORY = \"${ZV_REFERENCE_OUT}\"
WARN_AS_ERROR = NO
")
add_custom_command(OUTPUT ${ZV_REFERENCE_OUT}/html/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZV_REFERENCE_OUT}
  COMMAND ${ZV_DOXYGEN} ${ZV_PACKAGING_OUT}/Doxyfile
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/Doxyfile ${PROJECT_SOURCE_DIR}/docs/engine.md
          ${ZV_REFERENCE_INPUTS}
  COMMENT "Making the engine's reference")
add_custom_target(reference ALL DEPENDS ${ZV_REFERENCE_OUT}/html/index.html)
if(ZV_TESTS)
  add_test(NAME reference.summaries
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/reference/summaries.sh ${PROJECT_SOURCE_DIR}
            ${PROJECT_BINARY_DIR}/reference-summaries)
  set_tests_properties(reference.summaries PROPERTIES TIMEOUT 120)
endif()

install(TARGETS zorvan RUNTIME DESTINATION ${ZV_INSTALL_GAME_DIR})
install(PROGRAMS ${ZV_PACKAGING_OUT}/zorvan DESTINATION ${ZV_INSTALL_GAMESDIR})
install(FILES ${ZV_SPRITES} DESTINATION ${ZV_INSTALL_DATA_DIR}/sprites)
install(FILES ${ZV_SOUNDS} DESTINATION ${ZV_INSTALL_DATA_DIR}/sounds)
foreach(size ${ZV_ICON_SIZES})
  install(FILES ${ZV_PACKAGING_OUT}/icons/${size}x${size}/zorvan.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ZV_PACKAGING_OUT}/zorvan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZV_PACKAGING_OUT}/copyright ${ZV_PACKAGING_OUT}/changelog.gz
  DESTINATION ${ZV_INSTALL_DOC_DIR})
# Every Debian package carries the licence and the changelog in a folder of its own name.
install(FILES ${ZV_PACKAGING_OUT}/copyright ${ZV_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libzv-dev COMPONENT dev)
install(DIRECTORY ${ZV_REFERENCE_OUT}/html/
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libzv-dev/reference COMPONENT dev)
# Its doc-base entry shows it in the system's documentation browsers; the entry names the
# pages by their full paths, known once the prefix is.
install(CODE "
  set(zv_reference \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/libzv-dev/reference\")
  configure_file([[${ZV_PACKAGING_DIR}/zv-reference.doc-base.in]]
    [[${ZV_PACKAGING_OUT}/doc-base/libzv-dev.zv-reference]] @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc-base\"
    TYPE FILE FILES [[${ZV_PACKAGING_OUT}/doc-base/libzv-dev.zv-reference]])" COMPONENT dev)
# The font link and the desktop entry depend on the prefix given to cmake --install.
install(CODE "
  set(ZV_GAMES_DIR [[${ZV_INSTALL_GAMESDIR}]])
  set(ZV_DATA_DIR [[${ZV_INSTALL_DATA_DIR}]])
  set(ZV_APPLICATIONS_DIR [[${CMAKE_INSTALL_DATADIR}/applications]])
  set(ZV_FONT_SOURCE [[${ZV_FONT_SOURCE}]])
  set(ZV_PACKAGING_DIR [[${ZV_PACKAGING_DIR}]])
  set(ZV_PACKAGING_OUT [[${ZV_PACKAGING_OUT}]])")
install(SCRIPT ${ZV_PACKAGING_DIR}/install-time.cmake)

# The Debian packages: cpack -G DEB in the build directory makes one for each component.
set(CPACK_PACKAGE_VENDOR "The Zorvan developers")
set(CPACK_PACKAGE_CONTACT "The Zorvan developers <zorvan@example.org>" CACHE STRING
  "The Debian packages' maintainer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME zorvan)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION
  "tower-defence game drawn in coloured text characters
Zorvan is a tower-defence game drawn entirely as coloured text characters on a
grid of cells, in one window the size of the desktop. Enemies walk a winding
road in waves that never end; the player builds gun, rocket and beam towers
beside it and buys them levels with the money that destroyed enemies pay.")
# The libraries' packages come from dpkg-shlibdeps on the binary; the font is linked, not
# shipped, so its package is named here.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS fonts-inconsolata)

# The engine's headers, static libraries and CMake package. Static libraries bring no
# shared objects for dpkg-shlibdeps to read: what a program linking them needs to build is
# the development packages of the libraries the engine links; a game that brings no font
# of its own draws with the installed Inconsolata.
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libzv-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_DESCRIPTION
  "character-cell game engine over SFML (development files)
zv is the engine Zorvan is written on: managers, objects and events, a world
with collisions and a view, a display of coloured characters in a grid of
cells, keyboard and mouse input, text sprites and sounds, over SFML 2. Its
testing kit runs a game headless, pass by pass, with a manual clock, a window
in memory and scripted input.
.
This package holds the headers, the static libraries zv and zv_testing and the
CMake package: find_package(zv) gives the targets zv::zv and zv::testing.")
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libsfml-dev (>= 2.5), libx11-dev, libgl-dev, libasound2-dev, fonts-inconsolata")
include(CPack)

if(ZV_TESTS AND NOT ZV_SANITIZE)
  # The installed game, from a DESTDIR install of this build.
  add_test(NAME install.launcher
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/launcher.sh ${PROJECT_BINARY_DIR})
  add_test(NAME install.window
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/installed_game.sh --build ${PROJECT_BINARY_DIR})
  # The package test stops before it touches a zorvan or libzv-dev that was there already.
  add_test(NAME install.package_guard
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/package_guard.sh)
  set_tests_properties(install.package_guard PROPERTIES LABELS install TIMEOUT 60)
  set_tests_properties(install.launcher install.window PROPERTIES
    ENVIRONMENT "ZV_CMAKE=${CMAKE_COMMAND}" LABELS install TIMEOUT 600)
  set_tests_properties(install.window PROPERTIES LABELS "install;window"
    RESOURCE_LOCK window)
endif()
