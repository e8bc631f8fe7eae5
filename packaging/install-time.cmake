# Run by cmake --install, once the prefix is known: the parts of the installed tree that
# depend on it. DESTDIR is added by file(INSTALL) alone. cmake/Install.cmake sets the
# ZV_ variables beforehand.

# zv_full(VAR DIR): DIR under the prefix, unless it is absolute.
function(zv_full var dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
zv_full(zv_games "${ZV_GAMES_DIR}")
zv_full(zv_data "${ZV_DATA_DIR}")
zv_full(zv_applications "${ZV_APPLICATIONS_DIR}")

# Made here, then installed, in a directory of its own for every destination.
string(MD5 zv_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(zv_made "${ZV_PACKAGING_OUT}/install-${zv_key}")
file(REMOVE_RECURSE "${zv_made}")
file(MAKE_DIRECTORY "${zv_made}")

# zv-font.ttf is a link to the system's font. Under the same prefix the link is relative,
# as Debian wants it, so that it holds wherever that tree is mounted.
set(zv_font "${ZV_FONT_SOURCE}")
string(FIND "${zv_font}" "${CMAKE_INSTALL_PREFIX}/" zv_at)
if(zv_at EQUAL 0)
  file(RELATIVE_PATH zv_font "${zv_data}" "${zv_font}")
endif()
file(CREATE_LINK "${zv_font}" "${zv_made}/zv-font.ttf" SYMBOLIC)
file(INSTALL DESTINATION "${zv_data}" TYPE FILE FILES "${zv_made}/zv-font.ttf")

# The desktop entry starts the launcher by its full path, so that the menu finds it under
# any prefix. In Exec a path with reserved characters is quoted, with a backslash before
# each of " ` $ \ and % doubled; then, as in every value, each backslash is doubled.
set(zv_launcher "${zv_games}/zorvan")
set(ZV_EXEC "${zv_launcher}")
if(NOT ZV_EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" ZV_EXEC "${ZV_EXEC}")
  string(REPLACE "%" "%%" ZV_EXEC "${ZV_EXEC}")
  set(ZV_EXEC "\"${ZV_EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" ZV_EXEC "${ZV_EXEC}")
string(REPLACE "\\" "\\\\" ZV_TRY_EXEC "${zv_launcher}")
file(READ "${ZV_PACKAGING_DIR}/zorvan.desktop.in" zv_entry)
string(CONFIGURE "${zv_entry}" zv_entry @ONLY)
file(WRITE "${zv_made}/zorvan.desktop" "${zv_entry}")
file(INSTALL DESTINATION "${zv_applications}" TYPE FILE FILES "${zv_made}/zorvan.desktop")
file(REMOVE_RECURSE "${zv_made}")
