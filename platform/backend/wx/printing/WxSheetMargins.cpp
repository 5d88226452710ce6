/*
 * Finds the margins of a sheet in points, either from the page setup of a running job or from the
 * default margins of a paper. Both ways read four margins that belong to the portrait sheet and
 * pass them through AsTheSheetLies, which assigns them to the edges of the sheet as it is turned.
 * When a toolkit function or object is lacking, the result is four zeros, which leaves the whole
 * sheet as printable.
 */
#include "backend/wx/printing/WxSheetMargins.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/gtk/print.h>

namespace {
typedef struct _GtkPaperSize GtkPaperSize;

const int kPoints = 1;  // GTK_UNIT_POINTS
// The order must stay that of GtkPageOrientation, since the toolkit's numbers are compared with
// these names unconverted.
enum Orientation { kPortrait, kLandscape, kReversePortrait, kReverseLandscape };

// Margins of the sheet as the toolkit keeps them: those of the portrait
// sheet, whatever the orientation.
struct PortraitMargins {
    double top, bottom, left, right;
};

// The toolkit turns a landscape sheet a quarter clockwise from portrait:
// its left edge is the portrait sheet's bottom, its top the portrait left.
WxSheetMargins AsTheSheetLies(const PortraitMargins& m, int orientation)
{
    // With portrait margins of top 10, bottom 20, left 30 and right 40, landscape gives left 20,
    // top 30, right 10, bottom 40, and reverse landscape gives left 10, top 40, right 20, bottom
    // 30. The results are listed as left, top, right, bottom, unlike the order of PortraitMargins.
    switch (orientation) {
    case kLandscape:
        return {m.bottom, m.left, m.top, m.right};
    case kReversePortrait:
        return {m.right, m.bottom, m.left, m.top};
    case kReverseLandscape:
        return {m.top, m.right, m.bottom, m.left};
    default:
        return {m.left, m.top, m.right, m.bottom};
    }
}

WxSheetMargins MarginsOfPageSetup(GtkPageSetup* setup)
{
    using Margin = double (*)(GtkPageSetup*, int);
    static const auto top = GtkFunction<Margin>("gtk_page_setup_get_top_margin");
    static const auto bottom = GtkFunction<Margin>("gtk_page_setup_get_bottom_margin");
    static const auto left = GtkFunction<Margin>("gtk_page_setup_get_left_margin");
    static const auto right = GtkFunction<Margin>("gtk_page_setup_get_right_margin");
    static const auto orientation = GtkFunction<int (*)(GtkPageSetup*)>("gtk_page_setup_get_orientation");
    if (!setup || !top || !bottom || !left || !right || !orientation)
        return {};
    // The values must come in the order top, bottom, left, right of PortraitMargins: all are
    // doubles, so a swap would still compile.
    return AsTheSheetLies({top(setup, kPoints), bottom(setup, kPoints), left(setup, kPoints), right(setup, kPoints)},
                          orientation(setup));
}

WxSheetMargins DefaultMarginsOfPaper(GtkPaperSize* paper, int orientation)
{
    using Margin = double (*)(GtkPaperSize*, int);
    static const auto top = GtkFunction<Margin>("gtk_paper_size_get_default_top_margin");
    static const auto bottom = GtkFunction<Margin>("gtk_paper_size_get_default_bottom_margin");
    static const auto left = GtkFunction<Margin>("gtk_paper_size_get_default_left_margin");
    static const auto right = GtkFunction<Margin>("gtk_paper_size_get_default_right_margin");
    if (!paper || !top || !bottom || !left || !right)
        return {};
    return AsTheSheetLies({top(paper, kPoints), bottom(paper, kPoints), left(paper, kPoints), right(paper, kPoints)},
                          orientation);
}
} // namespace

WxSheetMargins JobSheetMargins(const wxPrintData& job)
{
    using PageSetupOf = GtkPageSetup* (*)(GtkPrintContext*);
    static const auto pageSetupOf = GtkFunction<PageSetupOf>("gtk_print_context_get_page_setup");
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(job.GetNativeData());
    GtkPrintContext* context = native ? native->GetPrintContext() : nullptr;
    // The page setup belongs to the print context and is not released here.
    return context && pageSetupOf ? MarginsOfPageSetup(pageSetupOf(context)) : WxSheetMargins();
}

// The toolkit's paper is found as wxWidgets finds it for a print of the
// data, in print data of its own so that the data's settings stay as they
// are.
WxSheetMargins PaperSheetMargins(const wxPrintData& data)
{
    static const auto paperOf = GtkFunction<GtkPaperSize* (*)(GtkPrintSettings*)>("gtk_print_settings_get_paper_size");
    static const auto orientationOf = GtkFunction<int (*)(GtkPrintSettings*)>("gtk_print_settings_get_orientation");
    static const auto freePaper = GtkFunction<void (*)(GtkPaperSize*)>("gtk_paper_size_free");
    wxPrintData paper;
    paper.SetPaperId(data.GetPaperId());
    paper.SetPaperSize(data.GetPaperSize());
    paper.SetOrientation(data.GetOrientation());
    paper.SetOrientationReversed(data.IsOrientationReversed());
    // Writes the paper and orientation set above into the GTK settings, which are what the
    // functions below read.
    paper.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(paper.GetNativeData());
    GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
    // The function that frees the paper is required before one is fetched, as the toolkit hands
    // over a paper that the caller must free.
    if (!settings || !paperOf || !orientationOf || !freePaper)
        return {};
    GtkPaperSize* size = paperOf(settings);
    // The orientation comes from the settings because a paper size carries none. The margins are
    // copied out as plain numbers, so the paper can be freed afterwards; a null paper gives zeros.
    const WxSheetMargins margins = DefaultMarginsOfPaper(size, orientationOf(settings));
    if (size)
        freePaper(size);
    return margins;
}
