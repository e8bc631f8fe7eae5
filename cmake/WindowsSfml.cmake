# SFML 2.5.1 for the Windows build, built from source as static libraries with the
# program. Its source archive carries the prebuilt MinGW-w64 libraries it depends on
# (FreeType, OpenAL Soft, Ogg, Vorbis, FLAC).
#
# The archive is SFML's public 2.5.1 source. Offline, name a local copy of it with
# -DZV_SFML_URL=<file> -DZV_SFML_SHA256=<its hash>, or an unpacked tree with
# -DFETCHCONTENT_SOURCE_DIR_SFML=<dir>.
include(FetchContent)

set(ZV_SFML_URL "https://github.com/SFML/SFML/archive/refs/tags/2.5.1.tar.gz"
    CACHE STRING "SFML 2.5.1 source archive: a URL or a local file")
set(ZV_SFML_SHA256 "438c91a917cc8aa19e82c6f59f8714da353c488584a007d401efac8368e1c785"
    CACHE STRING "SHA-256 of the SFML source archive")
FetchContent_Declare(SFML URL ${ZV_SFML_URL} URL_HASH SHA256=${ZV_SFML_SHA256})

set(BUILD_SHARED_LIBS OFF)
set(SFML_BUILD_NETWORK OFF CACHE BOOL "" FORCE)
set(SFML_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(SFML_BUILD_DOC OFF CACHE BOOL "" FORCE)
set(SFML_USE_STATIC_STD_LIBS ON CACHE BOOL "" FORCE)

FetchContent_GetProperties(SFML)
if(NOT sfml_POPULATED)
  FetchContent_Populate(SFML)
endif()

# Cross-compiling, CMake looks for libraries under the find roots only: SFML's own
# external libraries lie in its source tree. CMake's FindOpenAL asks for "OpenAL32",
# while the file is libopenal32.a.
list(APPEND CMAKE_FIND_ROOT_PATH ${sfml_SOURCE_DIR})
set(OPENAL_LIBRARY ${sfml_SOURCE_DIR}/extlibs/libs-mingw/x64/libopenal32.a
    CACHE FILEPATH "OpenAL Soft's import library" FORCE)
set(ZV_OPENAL_DLL ${sfml_SOURCE_DIR}/extlibs/bin/x64/openal32.dll)

# SFML is built with its own warning settings (ours are set on our own targets), never
# as errors, even when the game's are; only what the game links is built.
block(SCOPE_FOR VARIABLES)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${sfml_SOURCE_DIR} ${sfml_BINARY_DIR} EXCLUDE_FROM_ALL SYSTEM)
endblock()

# The sound synthesiser runs during the build, so it is built for the build machine.
find_program(ZV_HOST_CXX NAMES c++ g++ REQUIRED
             DOC "The build machine's C++ compiler, for the tools that run during the build")
set(ZV_HOST_MAKE_SOUNDS ${PROJECT_BINARY_DIR}/host/make-sounds)
add_custom_command(OUTPUT ${ZV_HOST_MAKE_SOUNDS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host
  COMMAND ${ZV_HOST_CXX} -std=c++17 -O2 -Wall -Wextra -Wpedantic
          -o ${ZV_HOST_MAKE_SOUNDS} ${PROJECT_SOURCE_DIR}/tools/make_sounds.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_sounds.cpp
  COMMENT "Building the sound synthesiser for the build machine")
set(ZV_MAKE_SOUNDS ${ZV_HOST_MAKE_SOUNDS})
