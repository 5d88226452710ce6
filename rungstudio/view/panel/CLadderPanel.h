#pragma once
// The emulated relay panel as the ladder view uses it: laying out, drawing,
// the run-mode and element pages written into the LCD, and the keys and
// mouse while the panel is shown. The view talks to the panel only through
// this seam; CLadderPanelStandIn is the panel that does nothing.
#include "core/CPoint.h"
#include "core/Types.h"

class CDC;

class CLadderPanel {
public:
    virtual ~CLadderPanel() = default;

    // Recomputes the panel's geometry after the program or the frame changed.
    virtual void LayoutPanel(int redraw, int first, int second) = 0;
    virtual void DrawPanel(CDC* dc) = 0;
    virtual void DrawStateBitmap(CDC* dc) = 0;
    // The run-mode status page (or the active HMI screen) into the LCD.
    virtual void ShowStatusScreen() = 0;
    virtual void PanelRenderScreen(int screen) = 0;
    // The parameter page of element prefix + letter + number into the LCD.
    virtual void BuildBlockParamPage(char prefix, char letter, int number) = 0;
    // The pages main-menu lines 1, 2 and 4 open: the parameter list from
    // T01, the element edit page, and the list of the data registers.
    virtual void OpenParamListPage() = 0;
    virtual void OpenParamEditPage() = 0;
    virtual void ShowDataRegisterList() = 0;
    // The handlers of the relay's eight keys, by the key they serve.
    virtual void PanelKeyDelete() = 0;
    virtual void PanelKeySelect() = 0;
    virtual void PanelEscapeKey() = 0;
    virtual void PanelKeyOk() = 0;
    virtual void PanelKeyUp() = 0;
    virtual void PanelKeyDown() = 0;
    virtual void PanelKeyLeft() = 0;
    virtual void PanelKeyRight() = 0;
    // Shows HMI screen n (or the next active one in the direction) and
    // makes it the shown screen.
    virtual void SelectHmiMessage(int n, int direction) = 0;
    // Redraws the current menu page; after a mode change the menu starts
    // over (and its blink timer runs).
    virtual void RefreshLcdPage() = 0;
    // Swaps the blinking glyphs of the shown page.
    virtual void BlinkLcdGlyphs() = 0;
    // The station number changed outside the panel: a shown system
    // settings page shows the new one.
    virtual void StationChanged() = 0;
    // Opens the LCD program editor in the given mode; mode 2 writes the
    // editor's lines again from the program.
    virtual void ShowLcdModeMessage(int mode) = 0;
    // A key of the numeric pad shows the matching panel key pressed.
    virtual void PanelKeyFromKeyDown(UINT key, UINT repeat, UINT flags) = 0;
    // Its release presses the matching panel key.
    virtual void PanelKeyFromNumpad(UINT key, UINT repeat, UINT flags) = 0;
    virtual void PanelMouseMove(UINT flags, CPoint point) = 0;
    virtual void PanelLButtonDown(UINT flags, CPoint point) = 0;
    virtual void PanelLButtonUp(UINT flags, CPoint point) = 0;
};

class CLadderPanelStandIn : public CLadderPanel {
public:
    void LayoutPanel(int, int, int) override {}
    void DrawPanel(CDC*) override {}
    void DrawStateBitmap(CDC*) override {}
    void ShowStatusScreen() override {}
    void PanelRenderScreen(int) override {}
    void BuildBlockParamPage(char, char, int) override {}
    void OpenParamListPage() override {}
    void OpenParamEditPage() override {}
    void ShowDataRegisterList() override {}
    void PanelKeyDelete() override {}
    void PanelKeySelect() override {}
    void PanelEscapeKey() override {}
    void PanelKeyOk() override {}
    void PanelKeyUp() override {}
    void PanelKeyDown() override {}
    void PanelKeyLeft() override {}
    void PanelKeyRight() override {}
    void SelectHmiMessage(int, int) override {}
    void RefreshLcdPage() override {}
    void BlinkLcdGlyphs() override {}
    void StationChanged() override {}
    void ShowLcdModeMessage(int) override {}
    void PanelKeyFromKeyDown(UINT, UINT, UINT) override {}
    void PanelKeyFromNumpad(UINT, UINT, UINT) override {}
    void PanelMouseMove(UINT, CPoint) override {}
    void PanelLButtonDown(UINT, CPoint) override {}
    void PanelLButtonUp(UINT, CPoint) override {}
};
