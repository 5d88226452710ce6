/*
 * Gives the drawing tools their shared teardown and keeps one common set of stock tools.
 * DeleteObject clears a tool through its ReleaseContents override and then nulls the handle, so
 * the same object can be created again. Stock tools are small subclasses that create themselves in
 * their constructors and answer true to IsStockObject, which makes DeleteObject refuse them.
 * GetStockObject builds them on first use and hands out pointers to the same instances from then
 * on.
 */
#include "gdi/CGdiObject.h"

#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPalette.h"
#include "gdi/CPen.h"

#include <cstring>

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject || IsStockObject())
        return FALSE;
    // The virtual call lets the derived tool clear its own data. With the handle nulled
    // afterwards, a second DeleteObject stops at the check above.
    ReleaseContents();
    m_hObject = nullptr;
    return TRUE;
}

namespace {

struct StockPen : CPen {
    bool IsStockObject() const override { return true; }
    StockPen(int style, COLORREF color) { CreatePen(style, 1, color); }
};

struct StockBrush : CBrush {
    bool IsStockObject() const override { return true; }
    StockBrush(UINT style, COLORREF color)
    {
        const LOGBRUSH lb{style, color, 0};
        CreateBrushIndirect(&lb);
    }
};

struct StockFont : CFont {
    bool IsStockObject() const override { return true; }
    StockFont(int height, int weight, BYTE pitchAndFamily, const char* face)
    {
        CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchAndFamily, face);
    }
};

struct StockPalette : CPalette {
    bool IsStockObject() const override { return true; }
    StockPalette()
    {
        // One entry fits the single palPalEntry element that LOGPALETTE declares, so no larger
        // buffer is needed.
        LOGPALETTE palette{0x300, 1, {{0, 0, 0, 0}}};
        CreatePalette(&palette);
    }
};

} // namespace

CGdiObject* CGdiObject::GetStockObject(int index)
{
    // The first call builds the whole set, whichever index it asks for. The tools stay owned here,
    // so callers must not free the pointers.
    static StockBrush whiteBrush(BS_SOLID, RGB(255, 255, 255));
    static StockBrush lightGrayBrush(BS_SOLID, RGB(192, 192, 192));
    static StockBrush grayBrush(BS_SOLID, RGB(128, 128, 128));
    static StockBrush darkGrayBrush(BS_SOLID, RGB(64, 64, 64));
    static StockBrush blackBrush(BS_SOLID, RGB(0, 0, 0));
    static StockBrush nullBrush(BS_NULL, RGB(0, 0, 0));
    static StockPen whitePen(PS_SOLID, RGB(255, 255, 255));
    static StockPen blackPen(PS_SOLID, RGB(0, 0, 0));
    static StockPen nullPen(PS_NULL, RGB(0, 0, 0));
    // A negative height is the character height, a positive one the whole cell: -13 asks for a
    // 13-unit em, while the system font's 16 covers ascent and descent together.
    static StockFont fixedFont(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New");
    static StockFont variableFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    static StockFont systemFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    static StockFont guiFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
    static StockPalette defaultPalette;

    switch (index) {
    case WHITE_BRUSH: return &whiteBrush;
    case LTGRAY_BRUSH: return &lightGrayBrush;
    case GRAY_BRUSH: return &grayBrush;
    case DKGRAY_BRUSH: return &darkGrayBrush;
    case BLACK_BRUSH: return &blackBrush;
    case NULL_BRUSH: return &nullBrush;
    case WHITE_PEN: return &whitePen;
    case BLACK_PEN: return &blackPen;
    case NULL_PEN: return &nullPen;
    // Several indexes share one object, so comparing pointers cannot tell these three fonts apart.
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return &fixedFont;
    case ANSI_VAR_FONT: return &variableFont;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return &systemFont;
    case DEFAULT_GUI_FONT: return &guiFont;
    case DEFAULT_PALETTE: return &defaultPalette;
    default: return nullptr;
    }
}
