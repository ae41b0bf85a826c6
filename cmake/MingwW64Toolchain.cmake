# Cross-building the Windows programs on Linux with Debian's mingw-w64
# (g++-mingw-w64-x86-64-posix: the POSIX thread model, which std::thread needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BX_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only (zlib from libz-mingw-w64-dev);
# programs run at build time are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${BX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One executable with no DLL beside it: the C++ runtime and the thread
# library are linked in, so the programs run from any folder (and under wine).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and build steps run the Windows programs under wine.
find_program(BX_WINE NAMES wine wine64)
if(BX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${BX_WINE}")
endif()
