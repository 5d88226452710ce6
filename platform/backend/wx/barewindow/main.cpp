// A bare window of the toolkit the suite runs on, shown maximised as the
// editors show theirs: the start-up benchmark (scripts/startup-bench.sh)
// measures the editors' start against this one's.
#include <wx/app.h>
#include <wx/frame.h>

class CBareWindowApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare Window");
        frame->Maximize();
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CBareWindowApp);
