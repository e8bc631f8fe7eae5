# The Windows zip: everything the game needs in one folder, with a short README and the
# licences of what ships with it. `cmake --build --preset windows --target package`
# writes build/windows/Zorvan-<version>-win64.zip.
if(WIN32)
  set(ZV_ZIP_COMPONENT windows-zip)
  set(ZV_LICENSES ${PROJECT_BINARY_DIR}/licenses)

  # Licence texts: SFML's from its source; the others from the Debian packages of the
  # same libraries and font (FreeType, Ogg, Vorbis and FLAC are linked into zorvan.exe).
  set(ZV_LICENSE_FILES
      "SFML.txt=${sfml_SOURCE_DIR}/license.md"
      "OpenAL-Soft-LGPL-2.txt=/usr/share/common-licenses/LGPL-2"
      "Inconsolata-OFL.txt=/usr/share/doc/fonts-inconsolata/copyright"
      "FreeType.txt=/usr/share/doc/libfreetype6/copyright"
      "Ogg.txt=/usr/share/doc/libogg0/copyright"
      "Vorbis.txt=/usr/share/doc/libvorbis0a/copyright"
      "FLAC.txt=/usr/share/doc/libflac12/copyright")
  file(MAKE_DIRECTORY ${ZV_LICENSES})
  foreach(entry ${ZV_LICENSE_FILES})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 source)
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "Licence text ${source} not found (for ${name})")
    endif()
    configure_file(${source} ${ZV_LICENSES}/${name} COPYONLY)
  endforeach()

  install(PROGRAMS ${ZV_RUN_DIR}/zorvan.exe ${ZV_RUN_DIR}/openal32.dll DESTINATION .
          COMPONENT ${ZV_ZIP_COMPONENT})
  install(DIRECTORY ${ZV_RUN_DIR}/sprites ${ZV_RUN_DIR}/sounds DESTINATION .
          COMPONENT ${ZV_ZIP_COMPONENT})
  install(FILES ${ZV_RUN_DIR}/zv-font.ttf ${PROJECT_SOURCE_DIR}/windows/README.txt DESTINATION .
          COMPONENT ${ZV_ZIP_COMPONENT})
  install(DIRECTORY ${ZV_LICENSES}/ DESTINATION licenses COMPONENT ${ZV_ZIP_COMPONENT})

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME Zorvan)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_PACKAGE_FILE_NAME Zorvan-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME})
  # One folder, Zorvan/, holding only the game's own files (not SFML's headers and
  # libraries, which SFML's install rules would add).
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};${ZV_ZIP_COMPONENT};/")
  include(CPack)
endif()
