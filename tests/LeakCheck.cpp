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
