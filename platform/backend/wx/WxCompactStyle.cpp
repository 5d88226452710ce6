/*
 * Adds one application-wide GTK style sheet that shrinks the padding and minimum sizes of common
 * controls. The GTK calls are looked up by name at run time, and the sheet is attached to the
 * default screen, so it reaches every widget shown there. It must run once GTK has opened its
 * display; before that it does nothing.
 */
#include "backend/wx/WxCompactStyle.h"
#include "backend/wx/WxGtkFunction.h"

#include <sys/types.h>

namespace {
// The negative slider margin lets the 12px knob overhang its trough: 12 - 2 * 5 leaves 2px, within
// the trough's own 3px minimum.
const char kCompactCss[] =
    "button { padding: 0 6px; min-height: 0; min-width: 0; }\n"
    "entry { padding: 0 3px; min-height: 0; }\n"
    "combobox button, combobox entry { padding-top: 0; padding-bottom: 0; min-height: 0; }\n"
    "checkbutton, radiobutton { padding: 0; min-height: 0; }\n"
    "check, radio { min-height: 12px; min-width: 12px; }\n"
    "scale { padding: 0 4px; min-height: 0; }\n"
    "scale slider { min-height: 12px; min-width: 12px; margin: -5px; }\n"
    "scale trough { min-height: 3px; min-width: 3px; }\n"
    "progressbar trough, progressbar progress { min-height: 4px; min-width: 4px; }\n"
    "spinbutton button { padding: 0; min-height: 0; min-width: 12px; }\n"
    "notebook tab { padding: 0 6px; min-height: 0; }\n"
    "notebook > header { padding: 0; }\n"
    "notebook > header > tabs { margin: 0; }\n"
    "scrollbar.horizontal slider { min-width: 16px; min-height: 6px; }\n"
    "scrollbar.vertical slider { min-width: 6px; min-height: 16px; }\n";
// Ranks above the theme and settings, so these rules win, but below the user's own style sheet.
const unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION
}

void InstallCompactControlStyle()
{
    using ScreenGetDefault = void* (*)();
    using ProviderNew = void* (*)();
    using ProviderLoad = int (*)(void*, const char*, ssize_t, void**);
    using AddProvider = void (*)(void*, void*, unsigned);
    using ObjectUnref = void (*)(void*);
    const auto screenGetDefault = GtkFunction<ScreenGetDefault>("gdk_screen_get_default");
    const auto providerNew = GtkFunction<ProviderNew>("gtk_css_provider_new");
    const auto providerLoad = GtkFunction<ProviderLoad>("gtk_css_provider_load_from_data");
    const auto addProvider = GtkFunction<AddProvider>("gtk_style_context_add_provider_for_screen");
    const auto objectUnref = GtkFunction<ObjectUnref>("g_object_unref");
    // One missing function leaves the theme's sizes untouched.
    if (!screenGetDefault || !providerNew || !providerLoad || !addProvider || !objectUnref)
        return;
    void* screen = screenGetDefault();
    if (!screen)
        return;
    void* provider = providerNew();
    // The length -1 means the text is null-terminated.
    if (providerLoad(provider, kCompactCss, -1, nullptr))
        addProvider(screen, provider, kApplicationPriority);
    // The screen holds its own reference, so ours is dropped whether or not loading succeeded.
    objectUnref(provider);
}
