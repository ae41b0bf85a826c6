# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build.
if(BX_SANITIZE)
  if(MSVC)
    add_compile_options(/fsanitize=address)
  else()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endif()

# bx_qt_leak_suppressions(<target>): a program that draws with Qt leaves to
# LeakSanitizer what Qt's libraries keep until exit.
function(bx_qt_leak_suppressions target)
  if(BX_SANITIZE)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/report/LeakSuppressions.cpp")
  endif()
endfunction()
