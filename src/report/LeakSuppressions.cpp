// LeakSanitizer (the asan build) reads this at exit, in the programs and
// tests that draw with Qt (bx_qt_leak_suppressions). Fontconfig keeps what
// it loaded for Qt's font database until the process ends, and the desktop
// bus library what Qt's windows asked it; none of it is ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
