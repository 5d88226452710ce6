// Compiled into every test program: fontconfig keeps its configuration and
// font caches until the process ends, by design; cairo's observer surface
// (the test backend's count of drawing operations) never frees the
// callbacks it was given. Our own pango and cairo objects are still checked
// for leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:cairo_surface_observer_add_\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
