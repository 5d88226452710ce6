#pragma once
// Turns a LOGFONT into a pango font of the same size in device pixels, with
// the metrics the programs ask for (TEXTMETRIC).
#include "gdi/GdiTypes.h"

#include <pango/pango.h>

#include <string>

struct ResolvedFont {
    PangoFontDescription* description = nullptr;
    double scaleX = 1.0;  // horizontal stretch for an explicit character width
    bool underline = false;
    bool strikeOut = false;
    TEXTMETRIC metrics{};

    ResolvedFont() = default;
    ResolvedFont(const ResolvedFont&) = delete;
    ResolvedFont& operator=(const ResolvedFont&) = delete;
    ~ResolvedFont();
};

// The face fontconfig is asked for: the programs' Windows faces that have no
// alias of their own are named by their metric-compatible free faces.
std::string ResolveFaceName(const LOGFONT& logFont);

void ResolveFont(PangoContext* context, const LOGFONT& logFont, ResolvedFont& font);
