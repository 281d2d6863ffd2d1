// Part of every program in the sanitize build: keeps the system's libraries out of the leak reports.

/// The graphics driver stays loaded, or all that its globals hold would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig keeps offsets in place of pointers, which the leak check cannot follow. litehtml does not free
/// its parser's tree when we give up on a page that is too large. SDL leaves D-Bus running at its end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libgumbo\n"
           "leak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer guesses where a thread's block of a loaded library's thread-local variables begins and ends
/// from a header that this C library no longer writes before it. A block that happens to lie 16 bytes into a
/// page is then read as some garbage range, and the leak check crashes as it scans that ("Tracer caught
/// signal 11"). Such blocks are ordinary heap blocks, which the check reaches all the same from the thread's
/// table of them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
