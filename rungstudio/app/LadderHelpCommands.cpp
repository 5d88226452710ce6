// Help contents and About.
#include "app/CQM5LADDERApp.h"
#include "app/LadderHelpTopics.h"
#include "dialogs/CLadderAboutDlg.h"

#include "rungstudio_ids.h"
#include "ui/Afx.h"

void CQM5LADDERApp::OnHelpContents()
{
    // An empty topic opens the book at its start; the message box appears only when AfxShowHelp
    // reports failure.
    if (!AfxShowHelp(LadderHelpBookPath(), ""))
        ShowMessage(IDS_LADDER_FILE_MISSING);
}

void CQM5LADDERApp::OnAppAbout()
{
    CLadderAboutDlg about;
    about.DoModal();
}
