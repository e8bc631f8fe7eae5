# cmake --install puts the engine where find_package(zv) finds it: the headers under
# include/zv, the static libraries, and the CMake package in lib/cmake/zv. Everything here
# belongs to the installation component "dev".
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zv CACHE STRING
    "Where the engine's CMake package goes (relative to the prefix)")

install(TARGETS zv zv_testing EXPORT zvTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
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
