#pragma once
// The emulated relay in RungStudio's view: a real mouse click on one of its
// keys, the main menu put on a line as the arrow keys leave it, and the
// text its LCD shows.
#include "ShownWindowAction.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"

#include <functional>
#include <string>
#include <utility>

// The keys as the panel numbers them.
enum LadderPanelKey { kDeleteKey, kSelectKey, kEscapeKey, kOkKey, kUpKey, kDownKey, kLeftKey, kRightKey };

// The keys act when the button is let go: the click took effect once the
// program took the release as well as the press, or, given `shown`, once
// that holds. False when the display cannot simulate input or the click
// took no effect in time.
inline BOOL ClickLadderPanelKey(CQM5LADDERView& view, int key, std::function<bool()> shown = {})
{
    const CPoint point(view.m_aptKeyPoint[key]);
    return ActOnShownWindow(WindowTarget(view, "the view of the relay's keys"),
                            [&view, point] { return WxMoveMouseTo(&view, point) && WxClickAt(&view, point); },
                            shown ? std::move(shown) : WholeClickTaken());
}

// The main menu drawn with its cursor on the line and the line in sight.
inline void ShowMainMenuAtLine(CQM5LADDERView& view, int line)
{
    const int menuCursor = 309;
    CLadderRelayPanel panel(view);
    view.m_nPanelMode = 2;
    view.m_nPanelPage = 0;
    view.m_nPanelEdit = 0;
    view.m_bNoticeShown = 0;
    panel.RefreshLcdPage();
    view.m_nLcdTopLine = line < 4 ? 0 : line - 3;
    view.m_nLcdCursor = 16 * line;
    view.m_nCursorGlyph = menuCursor;
    view.m_anLcdGlyph[16 * line] = menuCursor;
    view.Invalidate();
    WxSettle();
}

// The characters of the LCD cells from `first` on, as the cells hold them.
inline std::string LadderLcdText(const CQM5LADDERView& view, int first, int count)
{
    std::string text;
    for (int cell = first; cell < first + count; ++cell)
        text += GlyphToChar(view.m_anLcdGlyph[cell]);
    return text;
}

// The characters of the LCD cells from `first` on as the user reads them:
// the blinking cursor's cell shows the cursor's glyph.
inline std::string LadderLcdTextAsShown(const CQM5LADDERView& view, int first, int count)
{
    std::string text;
    for (int cell = first; cell < first + count; ++cell)
        text += GlyphToChar(cell == view.m_nLcdCursor ? view.m_nCursorGlyph : view.m_anLcdGlyph[cell]);
    return text;
}
