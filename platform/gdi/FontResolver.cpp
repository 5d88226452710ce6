/*
 * Maps a LOGFONT to a pango description and TEXTMETRIC values. ResolveFont picks the family,
 * measures it at a large trial size to learn its proportions, derives the em size and horizontal
 * stretch from them, and measures again at the final size for the metrics. A guard object sets the
 * context's matrix aside during both measurements and puts it back on return.
 */
#include "gdi/FontResolver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

ResolvedFont::~ResolvedFont()
{
    if (description)
        pango_font_description_free(description);
}

std::string ResolveFaceName(const LOGFONT& logFont)
{
    static const char* const sansAliases[] = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                              "System"};
    const char* face = logFont.lfFaceName;
    for (const char* alias : sansAliases)
        if (strcasecmp(face, alias) == 0)
            return "Liberation Sans";
    if (*face)
        return face;
    // The low two bits hold the pitch and the high four the family, so 0x31 is FIXED_PITCH with
    // FF_MODERN. Pitch is tested first: a fixed-pitch FF_ROMAN font still gets the monospaced
    // face.
    const BYTE family = logFont.lfPitchAndFamily & 0xF0;
    if ((logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN)
        return "Liberation Mono";
    if (family == FF_ROMAN)
        return "Liberation Serif";
    return "Liberation Sans";
}

namespace {

// A LOGFONT's sizes are in the context's logical units, whatever device
// transform the context carries (a print preview scales a printer page down
// to a few screen pixels per millimetre). Pango reports metrics under a
// transform in the wrong space, and fonts are cached by LOGFONT across
// contexts, so they are measured with the transform set aside.
class UntransformedContext {
public:
    explicit UntransformedContext(PangoContext* context) : m_context(context)
    {
        const PangoMatrix* matrix = pango_context_get_matrix(context);
        m_hadMatrix = matrix != nullptr;
        if (m_hadMatrix) {
            // Copied by value, because the pointer belongs to the context and setting a null
            // matrix frees what it points to.
            m_matrix = *matrix;
            pango_context_set_matrix(context, nullptr);
        }
    }
    ~UntransformedContext()
    {
        if (m_hadMatrix)
            pango_context_set_matrix(m_context, &m_matrix);
    }
    UntransformedContext(const UntransformedContext&) = delete;
    UntransformedContext& operator=(const UntransformedContext&) = delete;

private:
    PangoContext* m_context;
    PangoMatrix m_matrix = PANGO_MATRIX_INIT;
    bool m_hadMatrix = false;
};

PangoFontMetrics* MetricsAt(PangoContext* context, PangoFontDescription* description, double em)
{
    // The size stays in the description, so the last call decides the size the font is left with.
    // The caller owns the returned metrics and must unref them.
    pango_font_description_set_absolute_size(description, em * PANGO_SCALE);
    return pango_context_get_metrics(context, description, nullptr);
}

// Pango counts 1024 units to a pixel: 13824 is 13.5 and rounds to 14.
int Pixels(int pangoUnits) { return int(std::lround(double(pangoUnits) / PANGO_SCALE)); }

void FillMetrics(PangoFontMetrics* m, double em, const LOGFONT& lf, double scaleX, TEXTMETRIC& tm)
{
    // Fields not assigned below, such as tmExternalLeading and tmOverhang, stay zero.
    tm = TEXTMETRIC{};
    tm.tmAscent = Pixels(pango_font_metrics_get_ascent(m));
    tm.tmDescent = Pixels(pango_font_metrics_get_descent(m));
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Ascent 15 and descent 3 with an em of 16 leave 2; a cell smaller than the em gives 0.
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - LONG(std::lround(em)));
    tm.tmAveCharWidth = LONG(std::lround(pango_font_metrics_get_approximate_char_width(m) * scaleX / PANGO_SCALE));
    // An estimate: twice the approximate digit width.
    tm.tmMaxCharWidth = LONG(std::lround(pango_font_metrics_get_approximate_digit_width(m) * scaleX * 2 / PANGO_SCALE));
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    tm.tmFirstChar = ' ';
    tm.tmLastChar = char(0x7E);
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmPitchAndFamily = lf.lfPitchAndFamily;
    tm.tmCharSet = lf.lfCharSet;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
}

} // namespace

void ResolveFont(PangoContext* context, const LOGFONT& lf, ResolvedFont& font)
{
    if (font.description)
        pango_font_description_free(font.description);
    font.description = pango_font_description_new();
    pango_font_description_set_family(font.description, ResolveFaceName(lf).c_str());
    // Weight 0 means normal; others are held within 100 to 1000, so 50 becomes 100.
    pango_font_description_set_weight(font.description,
                                      PangoWeight(lf.lfWeight == 0 ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 100, 1000)));
    pango_font_description_set_style(font.description, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    font.underline = lf.lfUnderline != 0;
    font.strikeOut = lf.lfStrikeOut != 0;
    const UntransformedContext untransformed(context);

    // A positive height is the cell (ascent and descent), a negative one the
    // character height; 0 asks for an ordinary size.
    double em = lf.lfHeight < 0 ? -double(lf.lfHeight) : lf.lfHeight > 0 ? double(lf.lfHeight) : 12.0;
    // A trial em of 1000 keeps rounding small in the two ratios taken from it.
    PangoFontMetrics* metrics = MetricsAt(context, font.description, 1000.0);
    const double cellPerEm = double(pango_font_metrics_get_ascent(metrics) +
                                    pango_font_metrics_get_descent(metrics)) / PANGO_SCALE / 1000.0;
    const double charPerEm = double(pango_font_metrics_get_approximate_char_width(metrics)) / PANGO_SCALE / 1000.0;
    pango_font_metrics_unref(metrics);
    if (lf.lfHeight > 0 && cellPerEm > 0)
        em = lf.lfHeight / cellPerEm;

    // Stretches the average character to the requested width: width 8 with 0.5 per em at em 12
    // gives 8 / 6, about 1.33.
    font.scaleX = lf.lfWidth > 0 && charPerEm > 0 ? lf.lfWidth / (charPerEm * em) : 1.0;
    metrics = MetricsAt(context, font.description, em);
    FillMetrics(metrics, em, lf, font.scaleX, font.metrics);
    pango_font_metrics_unref(metrics);
}
