# What `cmake --install` writes besides the libraries and their headers, which wallkeep_library
# installs: the package that find_package(Wallkeep CONFIG) reads.
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Wallkeep)
install(EXPORT WallkeepTargets NAMESPACE Wallkeep:: DESTINATION ${package_folder})
# Before 1.0 a minor version may change what callers rely on.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WallkeepConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/WallkeepConfig.cmake
              ${PROJECT_BINARY_DIR}/WallkeepConfigVersion.cmake
        DESTINATION ${package_folder})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/library_dependencies.cmake
        DESTINATION ${package_folder} RENAME WallkeepDependencies.cmake)
