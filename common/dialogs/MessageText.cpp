/*
 * Measures and paints the text of message dialogs and grows a dialog around it. FitButtonRowDialog
 * reads the template's layout, measures the text, resizes the window through ResizeGrownDialog and
 * then places the buttons, so the old positions must be read before the resize. Measuring and
 * painting build the same font and share their format flags, apart from DT_CALCRECT, so that the
 * painted text fits the measured rectangle.
 */
#include "dialogs/MessageText.h"

#include "gdi/CFont.h"
#include "gdi/CImageDC.h"
#include "gdi/SysColors.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"

#include <vector>

namespace {
// In tenths of a point, as CreatePointFont takes it: 90 is 9 points.
const int kPointSize = 90;
const char kFaceName[] = "Courier New";
const int kTextMargin = 10;
const int kRoomBelowText = 20;

// How DrawText reads the text's bytes.
UINT TextKindFormat(BOOL programText)
{
    return programText ? 0 : DT_WINDOWTEXT;
}

void MeasureOn(CDC& dc, const CString& text, BOOL programText, CRect& rect)
{
    CFont font;
    font.CreatePointFont(kPointSize, kFaceName);
    CFont* previous = dc.SelectObject(&font);
    dc.DrawText(text, &rect, DT_CALCRECT | TextKindFormat(programText));
    // The font must leave the DC before it is destroyed at the end of this function.
    dc.SelectObject(previous);
}
} // namespace

CSize MeasureMessageText(CWnd* dialog, const CString& text, BOOL programText)
{
    CRect rect(0, 0, 10, 10);
    CClientDC clientDC(dialog);
    if (clientDC.GetSafeHdc()) {
        MeasureOn(clientDC, text, programText, rect);
    } else {
        // A window that cannot be drawn yet measures on a scratch picture
        // with the same font.
        CImageDC scratch(1, 1);
        MeasureOn(scratch, text, programText, rect);
    }
    return CSize(rect.Width(), rect.Height());
}

void PaintMessageText(CWnd* dialog, const CString& text, const RECT& textRect, BOOL programText)
{
    // Constructing CPaintDC marks the dirty area as painted; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(dialog);
    if (!dc.GetSafeHdc())
        return;
    CFont font;
    font.CreatePointFont(kPointSize, kFaceName);
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    CRect rect(textRect);
    dc.DrawText(text, &rect, TextKindFormat(programText));
    dc.SelectObject(previous);
}

CRect FitButtonRowDialog(CWnd* dialog, CWnd* const* buttons, int count, const CString& text)
{
    CRect window, client;
    dialog->GetWindowRect(&window);
    dialog->GetClientRect(&client);
    const int frameHeight = window.Height() - client.Height();

    CRect first, last;
    // count must be at least 1: the first button gives the gap to the lower edge, the last one the
    // height free for text.
    buttons[0]->GetWindowRect(&first);
    buttons[count - 1]->GetWindowRect(&last);
    const int bottomGap = window.bottom - first.bottom;
    std::vector<int> leftOffsets;
    for (int i = 0; i < count; ++i) {
        CRect button;
        buttons[i]->GetWindowRect(&button);
        // MoveWindow takes client coordinates for a child, and these stay valid when the window
        // grows or is centred.
        dialog->ScreenToClient(&button);
        leftOffsets.push_back(button.left);
    }
    const int room = last.top - window.top - frameHeight - kRoomBelowText;

    const CSize textSize = MeasureMessageText(dialog, text);
    int growth = 0;
    if (window.Width() < textSize.cx + 2 * kTextMargin) {
        // A window 260 wide with text 300 wide grows by 300 + 20 - 260 = 60, and each button moves
        // 30 to the right.
        growth = textSize.cx + 2 * kTextMargin - window.Width();
        window.right += growth;
    }
    if (textSize.cy > room)
        window.bottom += textSize.cy - room;
    ResizeGrownDialog(dialog, window);

    dialog->GetClientRect(&client);
    for (int i = 0; i < count; ++i) {
        CRect button;
        buttons[i]->GetWindowRect(&button);
        buttons[i]->MoveWindow(leftOffsets[size_t(i)] + growth / 2,
                               client.Height() - button.Height() - bottomGap, button.Width(), button.Height(), TRUE);
    }
    return CRect(kTextMargin, kTextMargin, textSize.cx + kTextMargin, textSize.cy + kTextMargin);
}

void ResizeGrownDialog(CWnd* dialog, const CRect& window)
{
    dialog->MoveWindow(&window, TRUE);
    if (dialog->GetStyle() & DS_CENTER)
        dialog->CenterWindow();
}
