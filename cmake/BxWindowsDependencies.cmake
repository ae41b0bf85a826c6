# What the Windows cross build takes from the Linux machine that builds it.
# Debian ships no Windows builds of the header-only libraries or of
# GoogleTest, but their headers and sources serve any target: the headers are
# shown to the cross compiler from a folder of their own (never /usr/include,
# whose C library headers are Linux's), GoogleTest is built from the sources
# of libgtest-dev, and find_package finds both through small package files.
# PNG, JPEG and SHA-1 come from Windows itself (WIC, BCrypt); zlib from
# libz-mingw-w64-dev.

set(bx_host_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(header IN ITEMS SimpleIni.h CLI nlohmann)
  if(NOT EXISTS "/usr/include/${header}")
    message(FATAL_ERROR "/usr/include/${header} não encontrado: instale os pacotes de "
                        "scripts/debian-packages.txt (scripts/install-deps.sh)")
  endif()
  file(MAKE_DIRECTORY "${bx_host_headers}")
  file(CREATE_LINK "/usr/include/${header}" "${bx_host_headers}/${header}" SYMBOLIC)
endforeach()
# SimpleIni is looked for by its header.
set(BX_SIMPLEINI_INCLUDE_DIR "${bx_host_headers}" CACHE PATH "" FORCE)

# find_package(<name>) reads <name>-config.cmake from this folder first.
set(bx_redirects "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}")

# A header-only library found as `package` gives the target `target` over
# the host's headers.
function(bx_header_only_package package target)
  file(WRITE "${bx_redirects}/${package}-config.cmake" "
if(NOT TARGET ${target})
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES \"${bx_host_headers}\"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES \"${bx_host_headers}\")
endif()
")
endfunction()

bx_header_only_package(nlohmann_json nlohmann_json::nlohmann_json)
file(WRITE "${bx_redirects}/nlohmann_json-config-version.cmake" "
set(PACKAGE_VERSION 3.11.2)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
bx_header_only_package(cli11 CLI11::CLI11)

if(BX_BUILD_TESTS)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE "${bx_redirects}/gtest-config.cmake" "
foreach(library IN ITEMS gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::\${library})
    add_library(GTest::\${library} ALIAS \${library})
  endif()
endforeach()
")
endif()
