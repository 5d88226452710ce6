// Compiled into every test program: fontconfig keeps its configuration and
// font caches until the process ends, by design. Our own pango and cairo
// objects are still checked for leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
