# bx_add_version_resource(<target> <description>)
# Windows: the program's version resource (its file version is the project
# version, which VersaoExe reads back). Elsewhere nothing: the version is
# compiled in.
function(bx_add_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(BX_RESOURCE_NAME "${target}")
  set(BX_RESOURCE_DESCRIPTION "${description}")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc" @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc")
endfunction()
