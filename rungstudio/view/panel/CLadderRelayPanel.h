#pragma once
// The relay on the ladder view: where its picture, LCD cells, keys,
// terminals and analog controls lie, the LCD and the pressed key drawn,
// the power flow shown in the LCD program editor, and the mouse and the
// numeric pad worked on the picture. The pages the keys lead to come with
// the eight key handlers, which do nothing here.
#include "view/panel/CLadderPanel.h"

#include "panel/CPanelLayout.h"

#include "core/CRect.h"

#include <deque>

class CQM5LADDERView;

class CLadderRelayPanel : public CLadderPanelStandIn {
public:
    explicit CLadderRelayPanel(CQM5LADDERView& view) : m_view(view) {}

    void LayoutPanel(int redraw, int first, int second) override;
    void DrawPanel(CDC* dc) override;
    void DrawStateBitmap(CDC* dc) override;
    void BlinkLcdGlyphs() override;
    void PanelKeyFromKeyDown(UINT key, UINT repeat, UINT flags) override;
    void PanelKeyFromNumpad(UINT key, UINT repeat, UINT flags) override;
    void PanelMouseMove(UINT flags, CPoint point) override;
    void PanelLButtonDown(UINT flags, CPoint point) override;
    void PanelLButtonUp(UINT flags, CPoint point) override;

    // The key 0 to 7 whose region holds the point, keys tested in order;
    // -1 for none.
    int PanelKeyHitTest(int x, int y) const;
    // The first rectangle of the list holding the point, -1 for none. The
    // expansion inputs (kind 1) count only as far as the fitted modules.
    int PanelTerminalHitTest(const std::deque<RECT>& list, int x, int y, int kind) const;
    // The relay key a numeric-pad key presses, -1 for any other key.
    static int KeyOfNumpad(UINT key);
    // The analog read-out's raw value, 0 to 4091, of a value in hundredths.
    static int AnalogRawValue(int hundredths);

    const CPanelLayout& Layout() const { return m_Layout; }

private:
    // The first cell of the LCD buffer the window shows, after the page's
    // blinking cells are set for the phase.
    int PrepareLcdWindow();
    void PrepareRunDisplay();
    void PrepareClockPage();
    void DrawLcdCells(CDC* dc, int start);
    bool PrepareCursorCell(int start);
    void UnderlineCell(CDC* dc, int cell);
    // Release of a key: a shown notice goes, else the key's handler runs.
    void ReleaseKey(int key);
    void RunKeyHandler(int key);
    void PressKeyInput(int key);
    void ReleaseKeyInputs(int key);
    // While simulating: the input terminal or analog button under the point.
    bool OverSimulatedInput(CPoint point) const;
    int AnalogButtonAt(CPoint point) const;
    void ToggleTerminals(CPoint point);
    void StepAnalogInput(int channel, int button);
    // The pointer onto the key's point, as the numeric pad presses it; the
    // key under it, -1 for none.
    int PointAtKey(int key);
    void ShowCursor(UINT id) const;

    CQM5LADDERView& m_view;
    CPanelLayout m_Layout;
    // Where the numeric pad last put the pointer: the move the window
    // reports for it is no move of the user's, and leaves the key pressed.
    CPoint m_ptPointerSent;
    bool m_bPointerSent = false;
};
