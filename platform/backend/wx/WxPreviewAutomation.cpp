// The smoke tests' sight of the print preview and their clicks on its page
// buttons and its printer button.
#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxPersonInput.h"
#include "backend/wx/WxScreenPixels.h"

#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <fstream>
#include <string>

namespace {

// A pixel counts as ink when its grey level lies below this, so 127 counts and 128 does not.
const int kDarkLevel = 128;

// Looks through the toolkit's list of top-level windows and passes over a preview that exists but
// is hidden. Null when none is shown.
wxPreviewFrame* ShownPreview()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && preview->IsShown())
            return preview;
    }
    return nullptr;
}

// Searches the frame's direct children only; null when none of them is a canvas.
wxPreviewCanvas* CanvasOf(wxPreviewFrame* preview)
{
    for (wxWindow* child : preview->GetChildren()) {
        if (auto* canvas = dynamic_cast<wxPreviewCanvas*>(child))
            return canvas;
    }
    return nullptr;
}

// The plain mean of red, green and blue, from 0 to 255. Pure red, 0xFF0000, gives 255 / 3 = 85 and
// so counts as dark.
int GreyLevel(unsigned long pixel)
{
    return int(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
}

// The dark pixels of the canvas as the X server shows it, and a digest of
// all its pixels.
void ReadCanvasPixels(wxPreviewCanvas* canvas, WxPrintPreviewSight& sight)
{
    // Each pixel is folded into the result of the ones before it, so the same pixels in another
    // order generally give another digest.
    unsigned long long digest = kPixelDigestStart;
    VisitScreenPixels(canvas, [&](unsigned long pixel) {
        sight.inkPixels += GreyLevel(pixel) < kDarkLevel;
        digest = FoldPixel(digest, pixel);
    });
    sight.pageDigest = digest;
}

// Gives 0 when the bar has no page box or its text is not a whole number.
int PageBoxNumber(wxPreviewControlBar* bar)
{
    auto* box = dynamic_cast<wxTextCtrl*>(bar->FindWindow(wxID_PREVIEW_GOTO));
    long number = 0;
    return box && box->GetValue().ToLong(&number) ? int(number) : 0;
}

} // namespace

BOOL WxReadPrintPreview(WxPrintPreviewSight& sight, BOOL withPage)
{
    // Cleared first, so a FALSE return leaves no values of an earlier reading, and the ink count
    // starts from its default.
    sight = WxPrintPreviewSight();
    wxPreviewFrame* preview = ShownPreview();
    wxPreviewControlBar* bar = preview ? preview->GetControlBar() : nullptr;
    wxPreviewCanvas* canvas = preview ? CanvasOf(preview) : nullptr;
    if (!bar || !canvas || !bar->GetPrintPreview())
        return FALSE;
    sight.pageBox = PageBoxNumber(bar);
    sight.pages = bar->GetPrintPreview()->GetMaxPage();
    if (wxStatusBar* status = preview->GetStatusBar())
        sight.status = CString(status->GetStatusText(0).utf8_str().data());
    // Without the page, the ink count and the digest keep their defaults and the screen is not
    // read.
    if (withPage)
        ReadCanvasPixels(canvas, sight);
    return TRUE;
}

BOOL WxSavePrintPreviewPicture(const char* path)
{
    wxPreviewFrame* preview = ShownPreview();
    wxPreviewCanvas* canvas = preview ? CanvasOf(preview) : nullptr;
    std::string levels;
    // One byte per pixel, row by row from the top, which is the order a binary greymap stores them
    // in.
    if (!canvas || !VisitScreenPixels(canvas, [&](unsigned long pixel) { levels.push_back(char(GreyLevel(pixel))); }))
        return FALSE;
    // The same client size VisitScreenPixels reads by, so the header's width times height matches
    // the number of bytes collected.
    const wxSize size = canvas->GetClientSize();
    std::ofstream picture(path, std::ios::binary | std::ios::trunc);
    picture << "P5\n" << size.x << ' ' << size.y << "\n255\n";
    picture.write(levels.data(), std::streamsize(levels.size()));
    // Flushing before the answer lets a failed open or write show up in the result.
    return bool(picture.flush());
}

BOOL WxClickPrintPreviewButton(WxPreviewButton button)
{
    // Indexed by the value of WxPreviewButton, so the order here must stay that of its
    // enumerators.
    const int ids[] = {wxID_PREVIEW_FIRST, wxID_PREVIEW_PREVIOUS, wxID_PREVIEW_NEXT, wxID_PREVIEW_LAST,
                       wxID_PREVIEW_PRINT, wxID_PREVIEW_ZOOM_OUT};
    wxPreviewFrame* preview = ShownPreview();
    wxPreviewControlBar* bar = preview ? preview->GetControlBar() : nullptr;
    wxWindow* target = bar ? bar->FindWindow(ids[int(button)]) : nullptr;
    if (!target || !target->IsShownOnScreen())
        return FALSE;
    // Aims at the middle: a button of 80 by 24 is clicked at (40, 12), turned into screen
    // coordinates.
    const wxSize size = target->GetSize();
    return WxPersonClickAtScreen(target->ClientToScreen(wxPoint(size.x / 2, size.y / 2)), wxMOUSE_BTN_LEFT);
}
