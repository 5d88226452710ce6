#include "gdi/SysColors.h"

namespace {

constexpr int kColorCount = COLOR_INFOBK + 1;

COLORREF* Colors()
{
    static COLORREF colors[kColorCount] = {
        RGB(200, 200, 200), // scroll bar
        RGB(0, 128, 128),   // desktop
        RGB(0, 0, 128),     // active caption
        RGB(128, 128, 128), // inactive caption
        RGB(240, 240, 240), // menu
        RGB(255, 255, 255), // window
        RGB(0, 0, 0),       // window frame
        RGB(0, 0, 0),       // menu text
        RGB(0, 0, 0),       // window text
        RGB(255, 255, 255), // caption text
        RGB(212, 208, 200), // active border
        RGB(212, 208, 200), // inactive border
        RGB(128, 128, 128), // application work space
        RGB(0, 120, 215),   // highlight
        RGB(255, 255, 255), // highlighted text
        RGB(240, 240, 240), // button face
        RGB(160, 160, 160), // button shadow
        RGB(109, 109, 109), // grey text
        RGB(0, 0, 0),       // button text
        RGB(212, 208, 200), // inactive caption text
        RGB(255, 255, 255), // button highlight
        RGB(105, 105, 105), // dark 3D shadow
        RGB(227, 227, 227), // light 3D edge
        RGB(0, 0, 0),       // tool tip text
        RGB(255, 255, 225), // tool tip background
    };
    return colors;
}

} // namespace

COLORREF GetSysColor(int index)
{
    return index >= 0 && index < kColorCount ? Colors()[index] : RGB(0, 0, 0);
}

void SetSysColor(int index, COLORREF color)
{
    if (index >= 0 && index < kColorCount)
        Colors()[index] = color;
}
