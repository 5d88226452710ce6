#pragma once
// The toolkit's print preview, drawing a chosen page at once. On its own it
// draws a page only when the program is next idle, and meanwhile shows the
// new number in its page box over a blank page, with the status line still
// naming the page drawn before; a program whose timers keep it busy (a
// linked relay polled, on a loaded machine) may not be idle for long. Here
// choosing a page draws it before the choice returns, and a page chosen
// while another was being drawn is drawn right after it, so the page box,
// the status line and the page shown always agree.
#include <wx/print.h>

class WxLayerPrintPreview : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;

    bool SetCurrentPage(int page) override;
    bool UpdatePageRendering() override;

private:
    bool m_bDrawing = false;
};
