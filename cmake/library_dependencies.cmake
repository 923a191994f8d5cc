# The packages that the libraries of src/ need, for the tree and for an installed package alike:
# the includer defines wallkeep_find(package [arguments...]), with find_package in the tree and with
# find_dependency in WallkeepConfig.cmake. The Debian 12 packages are in scripts/packages.txt.
wallkeep_find(Boost 1.74)
wallkeep_find(CURL)
wallkeep_find(fmt)
wallkeep_find(glm)
wallkeep_find(ICU COMPONENTS uc i18n)
wallkeep_find(nlohmann_json)
wallkeep_find(OpenSSL)
wallkeep_find(pugixml)
wallkeep_find(TBB)
wallkeep_find(Threads)
wallkeep_find(ZLIB)
# LZ4 comes with a pkg-config file and no CMake package.
wallkeep_find(PkgConfig)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
