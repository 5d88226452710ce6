// The wx backend: print jobs and print previews of a view.
#include "backend/wx/CWxBackend.h"
#include "backend/wx/printing/WxLayerPrintPreview.h"
#include "backend/wx/printing/WxLayerPrintout.h"
#include "backend/wx/WxText.h"
#include "ui/docview/CView.h"

#include <wx/frame.h>
#include <wx/cmndata.h>
#include <wx/printdlg.h>
#include <wx/print.h>

#include <algorithm>

namespace {
const wxSize kPreviewSize(900, 700);

wxString JobTitle(CView* view)
{
    CWnd* top = view->GetTopLevelParent();
    return top ? WindowTextToWx(top->GetWindowText()) : wxString();
}


// The paper and orientation the view asked for, over the printer and the
// settings the user chose last (the printer's own when none).
wxPrintDialogData PrintDataFor(const CPrintInfo& info, const wxPageSetupDialogData* setup)
{
    wxPrintData data = setup ? setup->GetPrintData() : wxPrintData();
    if (info.m_nOrientation)
        data.SetOrientation(info.m_nOrientation == DMORIENT_LANDSCAPE ? wxLANDSCAPE : wxPORTRAIT);
    const wxPaperSize paper = info.m_nPaperSize == DMPAPER_LETTER ? wxPAPER_LETTER
                              : info.m_nPaperSize == DMPAPER_A3 ? wxPAPER_A3
                              : info.m_nPaperSize == DMPAPER_A5 ? wxPAPER_A5
                              : info.m_nPaperSize == DMPAPER_A4 ? wxPAPER_A4
                                                                : wxPAPER_NONE;
    if (paper != wxPAPER_NONE)
        data.SetPaperId(paper);
    return wxPrintDialogData(data);
}
}

PrinterState CWxBackend::GetPrinterState()
{
    // The print dialog always offers printing to a file, so a job can run
    // whenever the print system itself is there.
    return wxPrintData().IsOk() ? PrinterState::Ready : PrinterState::None;
}

BOOL CWxBackend::RunPrintJob(CView* view, CPrintInfo& info)
{
    wxWindow* parent = TopLevelOf(view->m_hWnd);
    wxPrintDialogData printData = PrintDataFor(info, m_pPageSetup.get());
    if (!info.m_bPreview) {
        wxPrinter printer(&printData);
        WxLayerPrintout printout(view, info, JobTitle(view), printData.GetPrintData());
        return printer.Print(parent, &printout, !info.m_bDirect);
    }
    // The preview owns both printouts: one for the pages shown, one for
    // printing from the preview window. That one prints on paper: each of
    // its prints is a job of its own, counted on the sheet it prints on and
    // ended when it is printed, while the preview's job runs on.
    CPrintInfo onPaper = info;
    onPaper.m_bPreview = FALSE;
    const wxPrintData& paper = printData.GetPrintData();
    auto* preview = new WxLayerPrintPreview(new WxLayerPrintout(view, info, JobTitle(view), paper),
                                            new WxLayerPrintout(view, onPaper, JobTitle(view), paper), &printData);
    if (!preview->IsOk()) {
        delete preview;
        return FALSE;
    }
    auto* frame = new wxPreviewFrame(preview, parent, JobTitle(view), wxDefaultPosition, kPreviewSize);
    frame->Centre();
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    frame->Show();
    // The preview closes with its view.
    HWND hView = view->m_hWnd;
    m_previews.emplace_back(hView, frame);
    frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& event) {
        if (CWxBackend* backend = Get(); backend && event.GetEventObject() == frame)
            backend->ForgetPreview(frame);
        event.Skip();
    });
    return TRUE;
}

BOOL CWxBackend::RunPrintSetup(CWnd* owner)
{
    if (!m_pPageSetup)
        m_pPageSetup = std::make_unique<wxPageSetupDialogData>();
    wxWindow* parent = owner && owner->m_hWnd ? TopLevelOf(owner->m_hWnd) : nullptr;
    wxPageSetupDialog dialog(parent, m_pPageSetup.get());
    if (dialog.ShowModal() != wxID_OK)
        return FALSE;
    *m_pPageSetup = dialog.GetPageSetupDialogData();
    return TRUE;
}

void CWxBackend::ForgetPreview(wxFrame* frame)
{
    m_previews.erase(std::remove_if(m_previews.begin(), m_previews.end(),
                                    [frame](const auto& preview) { return preview.second == frame; }),
                     m_previews.end());
}

void CWxBackend::ClosePreviewsOf(HWND hWnd)
{
    const auto previews = m_previews;
    for (const auto& [view, frame] : previews) {
        if (view == hWnd)
            frame->Close(true);
    }
}
