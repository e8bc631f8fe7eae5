# cmake --install puts the engine where find_package(zv) finds it: the public headers
# under include/zv (the engine's internal/ and its backends' headers stay behind), the
# static libraries, and the CMake package in LIBDIR/cmake/zv. Everything here belongs to
# the installation component "dev".
#
# On a multiarch system (Debian and its kin) LIBDIR is the architecture's own folder,
# lib/x86_64-linux-gnu, under every prefix, as Debian's own packages place their
# libraries; -DCMAKE_INSTALL_LIBDIR=lib chooses the plain folder.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH
      "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zv CACHE STRING
    "Where the engine's CMake package goes (relative to the prefix)")

install(TARGETS zv zv_testing EXPORT zvTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
# A stripping install (cmake --install --strip, and cpack, which makes the Debian packages
# with CPACK_STRIP_FILES) strips programs and shared libraries alone: here the static
# libraries lose their debug information too, so that the package holds the optimised
# code only. A plain install keeps it, for debugging a game down into the engine.
install(CODE "set(zv_strip [[${CMAKE_STRIP}]])
  set(zv_archives [[${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:zv>]]
                  [[${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:zv_testing>]])" COMPONENT dev)
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(archive IN LISTS zv_archives)
      if(NOT IS_ABSOLUTE "${archive}")
        set(archive "${CMAKE_INSTALL_PREFIX}/${archive}")
      endif()
      execute_process(COMMAND "${zv_strip}" --strip-debug --enable-deterministic-archives
        "$ENV{DESTDIR}${archive}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()]] COMPONENT dev)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/zv
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT zvTargets NAMESPACE zv:: FILE zvTargets.cmake
  DESTINATION ${ZV_INSTALL_CMAKEDIR} COMPONENT dev)

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/zvConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/zvConfig.cmake INSTALL_DESTINATION ${ZV_INSTALL_CMAKEDIR})
# Before 1.0 a new minor version may change the interface.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/zvConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zvConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/zvConfigVersion.cmake
  DESTINATION ${ZV_INSTALL_CMAKEDIR} COMPONENT dev)
