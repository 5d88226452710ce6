// A bare window of the toolkit the suite runs on, shown maximised as the
// editors show theirs, with a bare dialog on Help > About as the editors
// open their About box: the start-up benchmark (scripts/startup-bench.sh)
// measures the editors' start and their dialogs' opening against these.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Laid out as the editors' About boxes are: four centred lines of text
// above an OK button.
const char* const kAboutLines[] = {"Bare Window", "A bare window of the toolkit the suite runs on",
                                   "Its dialog, as the editors' About boxes",
                                   "Shown as the editors show their windows"};

void ShowBareDialog(wxWindow* owner)
{
    wxDialog dialog(owner, wxID_ANY, "About Bare Window");
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const char* line : kAboutLines)
        column->Add(new wxStaticText(&dialog, wxID_ANY, line),
                    wxSizerFlags().Centre().Border(wxLEFT | wxRIGHT | wxTOP, 10));
    column->Add(new wxButton(&dialog, wxID_OK, "OK"), wxSizerFlags().Centre().Border(wxALL, 10));
    dialog.SetSizerAndFit(column);
    dialog.Centre();
    dialog.ShowModal();
}
}

class CBareWindowApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare Window");
        auto* help = new wxMenu;
        help->Append(wxID_ABOUT, "&About Bare Window...");
        auto* menus = new wxMenuBar;
        menus->Append(help, "&Help");
        frame->SetMenuBar(menus);
        frame->Bind(wxEVT_MENU, [frame](wxCommandEvent&) { ShowBareDialog(frame); }, wxID_ABOUT);
        frame->Maximize();
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CBareWindowApp);
