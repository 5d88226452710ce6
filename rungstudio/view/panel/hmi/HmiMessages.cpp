// Which HMI screen the run display shows: the screens whose H coil is on,
// stepped through by the Up and Down keys, with the status pages past
// either end (screen numbers 32 to 45 stand for status pages 13 to 0).
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>
#include <cmath>

namespace {

const int kScreens = CLadderGrid::kHmiScreenCount;
const int kStatusScreenBase = 45;
const int kLastStatusScreen = 32;
const int kPlainDisplayMode = 1;

} // namespace

void CLadderRelayPanel::SelectHmiMessage(int n, int direction)
{
    CQM5LADDERView& v = m_view;
    if (v.m_nHmiHighest < 1) {
        SelectInactiveHmiScreen(n);
        return;
    }
    if (direction != 1) {
        if (n >= v.m_nHmiLowest) {
            if (n > kScreens)
                return ShowStatusOfScreen(n);
            for (int i = std::min(n, kScreens); i >= 1; --i)
                if (v.m_HState[i - 1])
                    return ShowHmiScreen(i);
        }
        return ShowStatusOfScreen(kStatusScreenBase);
    }
    if (n > v.m_nHmiHighest)
        return ShowStatusOfScreen(n > kScreens ? n : kLastStatusScreen);
    for (int i = std::max(n, 1); i <= kScreens; ++i)
        if (v.m_HState[i - 1])
            return ShowHmiScreen(i);
    ShowStatusOfScreen(kLastStatusScreen);
}

// No screen is active: the first screen from n on shown in display mode 1,
// else the last such screen below n taken without showing it.
void CLadderRelayPanel::SelectInactiveHmiScreen(int n)
{
    CQM5LADDERView& v = m_view;
    if (n > kScreens)
        return;
    const auto plain = [&](int i) { return v.m_HmiTable.Record(i)[1] >> 4 == kPlainDisplayMode; };
    for (int i = std::max(n, 1); i <= kScreens; ++i) {
        if (plain(i)) {
            ShowHmiScreen(i);
            if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
                v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
            return;
        }
    }
    for (int i = n - 1; i >= 1; --i)
        if (plain(i))
            v.m_nHmiScreen = i;
}

void CLadderRelayPanel::ShowHmiScreen(int n)
{
    m_view.m_nHmiScreen = n;
    RenderHmiScreen(n);
}

// Screen number 32 to 45: the status page it stands for.
void CLadderRelayPanel::ShowStatusOfScreen(int n)
{
    CQM5LADDERView& v = m_view;
    v.m_nHmiScreen = std::clamp(n, kLastStatusScreen, kStatusScreenBase);
    v.m_nStatusPage = kStatusScreenBase - v.m_nHmiScreen;
    ShowStatusScreen();
}

void CLadderRelayPanel::FormatHmiDigits(int kind, int width, int placeholder, int* glyphs, float value) const
{
    int number = 0;
    switch (kind) {
    case 7:
    case 10: number = int(value + 0.1f); break;
    case 8: number = int(value); break;
    case 27: number = int(std::fabs(value)); break;
    case 28: number = int(value * 100 + 0.1f); break;
    case 29:
    case 30:
    case 31: number = int(value); break;
    default: break;
    }
    const bool counterWide = kind == 27 || (kind == 8 && width != 8);
    const bool signedDigits = kind == 29 || kind == 31;
    const int count = counterWide || signedDigits ? 6 : 4;
    const bool running = m_view.m_bSimulating || m_view.m_bMonitoring;
    if (placeholder == 1 && !running) {
        std::fill(glyphs, glyphs + count, LcdGlyph::Placeholder);
        return;
    }
    int first = 0;
    if (signedDigits) {
        glyphs[0] = number < 0 ? CharToGlyph('-') : LcdGlyph::Blank;
        first = 1;
    }
    int rest = number < 0 ? -number : number;
    for (int i = count - 1; i >= first; --i, rest /= 10)
        glyphs[i] = LcdGlyph::FirstDigit + rest % 10;
}
