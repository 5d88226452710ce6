// The wx backend: print jobs and print previews of a view.
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxLayerPrintout.h"
#include "backend/wx/WxText.h"
#include "ui/docview/CView.h"

#include <wx/frame.h>
#include <wx/print.h>

#include <algorithm>

namespace {
const wxSize kPreviewSize(900, 700);

wxString JobTitle(CView* view)
{
    CWnd* top = view->GetTopLevelParent();
    return top ? ToWx(top->GetWindowText()) : wxString();
}
}

BOOL CWxBackend::RunPrintJob(CView* view, CPrintInfo& info)
{
    wxWindow* parent = TopLevelOf(view->m_hWnd);
    if (!info.m_bPreview) {
        wxPrinter printer;
        WxLayerPrintout printout(view, info, JobTitle(view));
        return printer.Print(parent, &printout, !info.m_bDirect);
    }
    // The preview owns both printouts: one for the pages shown, one for
    // printing from the preview window.
    auto* preview = new wxPrintPreview(new WxLayerPrintout(view, info, JobTitle(view)),
                                       new WxLayerPrintout(view, info, JobTitle(view)));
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
