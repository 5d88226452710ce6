#pragma once
// A GTK or GDK function taken from the GTK that wxWidgets already loaded,
// for the few calls wxWidgets does not offer (no GTK development files are
// needed); nullptr when the running toolkit has no such function.
#include <dlfcn.h>

template <class Function>
Function GtkFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
