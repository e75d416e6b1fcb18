#ifdef __SANITIZE_ADDRESS__

/// What the leak checker passes over: fontconfig holds its patterns by offsets, which the checker cannot follow, and
/// the desktop bus keeps its connection to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
