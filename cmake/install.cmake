# Installs the library, its headers, the CMake package and zorel.pc. The installed tree may be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS zorel EXPORT zorel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zorel TYPE INCLUDE)

# The library depends on no other package, so its exported target is all the configuration that there is.
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Zorel)
install(EXPORT zorel NAMESPACE Zorel:: FILE ZorelConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(ZorelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZorelConfigVersion.cmake DESTINATION ${package_folder})

file(RELATIVE_PATH headers_from_pc_file ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zorel.pc.in zorel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zorel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
