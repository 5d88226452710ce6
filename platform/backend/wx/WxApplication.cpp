#include "backend/wx/WxApplication.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxCompactStyle.h"
#include "ui/docview/CWinApp.h"
#include "ui/detail/MessageQueue.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int g_nAssertions = 0;

// A failed internal assertion of the toolkit is reported, not shown as a
// dialog the user would have to answer.
void ReportAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ++g_nAssertions;
    fprintf(stderr, "wxWidgets assertion failed: %s(%d) %s: %s %s\n", file.utf8_str().data(), line,
            function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
}

// The toolkit comes up only on a graphical display, and ends quietly where
// there is none: the program says why it ends, as a toolkit program does,
// named as it was started.
void ReportNoDisplay(const char* programPath)
{
    const char* path = programPath ? programPath : "";
    const char* slash = std::strrchr(path, '/');
    fprintf(stderr,
            "%s: cannot open a graphical display: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) is not set, "
            "or the display it names cannot be reached\n",
            slash ? slash + 1 : path);
}

// wxWidgets' application object: the layer's application decides when the
// program ends, not the last window closing.
class WxLayerApp : public wxApp {
public:
    bool OnInit() override
    {
        SetExitOnFrameDelete(false);
        wxInitAllImageHandlers();
        return true;
    }
};
}

int RunWxApplication(int argc, char** argv)
{
    wxSetAssertHandler(&ReportAssertion);
    wxApp::SetInstance(new WxLayerApp);
    if (!wxEntryStart(argc, argv)) {
        ReportNoDisplay(argc > 0 ? argv[0] : nullptr);
        return EXIT_FAILURE;
    }
    int exitCode = -1;
    if (wxTheApp->CallOnInit()) {
        InstallCompactControlStyle();
        CWxBackend backend;
        exitCode = AfxWinMain(argc, argv);
        CMessageQueue::Clear();
        wxTheApp->ProcessPendingEvents();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return exitCode;
}

int WxAssertionCount()
{
    return g_nAssertions;
}
