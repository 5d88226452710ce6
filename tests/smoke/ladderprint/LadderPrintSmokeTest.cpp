// RungStudio's main road under a private X server, ending in print: a new
// program drawn with the keys and the contact dialog (I01, a negated i01),
// wires by the wire tool and a vertical link, coils Q01 and T01 (with its
// preset typed) through the element dialog; Ctrl+S saves it under a name
// typed into the file chooser, the program window is closed and Ctrl+O
// reopens it by name; the print options chosen from the File menu by real
// clicks and closed, File > Print Preview pictured and closed, then File >
// Print confirmed in the print options and the toolkit's print dialog by
// keys, which prints to a PDF file. Pictures land in the test-picture folder for a person to
// look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FileChooser.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/PrintDialogPrinter.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "support/TestPictures.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CContactOperandDlg.h"
#include "dialogs/print/CPrintOptionsDlg.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Seen {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    int dialogsAnswered = 0;
    BOOL printingDuringPreview = FALSE;
    BOOL previewClosed = FALSE;
    BOOL printingAfterwards = TRUE;
    BOOL presetField = FALSE;
    int presetHigh = -1;
    int presetLow = -1;
    BOOL saved = FALSE;
    BOOL closed = FALSE;
    BOOL reopened = FALSE;
    BOOL printedAfterwards = TRUE;
    std::string folder;
    std::string rows;
    std::string reopenedRows;
    std::vector<std::string> pictures;
};

Seen& Observed()
{
    static Seen seen;
    return seen;
}

void Note(BOOL done)
{
    Observed().input = Observed().input && done;
}

std::string SavedProgram()
{
    return Observed().folder + "/walk.rng";
}

// A dialog or the file chooser answered: whether it went.
void Answered(BOOL ended)
{
    ++Observed().dialogsAnswered;
    Note(ended);
}

// Types a file's path into the file chooser that has the keys and takes it;
// whether the chooser went. The path goes in as one burst, as a paste does:
// between a slow typist's keys the chooser completes a folder's name in
// place and the next keys land in front of what it added.
BOOL TypePathAndEnter(const std::string& path)
{
    Note(WxPressKey('A', WX_KEY_CONTROL));
    Note(WxTypeTextAtOnce(path.c_str()));
    Note(WxPressKey(VK_RETURN));
    return WaitForProgram([] { return !FileChooserHasKeys(); });
}

// The toolkit's print dialog, which has the keys: its printer list has the
// focus and no printer chosen, so Down chooses the file printer once the
// print system listed it, then Alt+P prints. FALSE when no printer came to
// be chosen or the key could not be sent.
BOOL PrintToFile()
{
    if (!ChooseFilePrinter())
        return FALSE;
    SaveScreen("ladderprint-print-dialog.png", Observed().pictures);
    // The dialog goes only once this returns to its loop: the file it
    // prints shows the effect.
    return WxPressKey('P', WX_KEY_ALT);
}

class CLadderPrintDriver : public CSmokeStepDriver {
public:
    CLadderPrintDriver() : CSmokeStepDriver("RungStudio printing") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            // The Select Model dialog's first model, once the dialog is open.
            return PressInModalDialog(VK_RETURN) ? TRUE : StayOnStep();
        case 2:
            Observed().newProgram = view != nullptr;
            return view != nullptr;
        case 3:
            // I01 by its letter, the contact dialog confirmed by Enter.
            ReturnOnceShown<CContactOperandDlg>();
            Note(WxClickAt(view, GridPoint(view, 0, 0)));
            WxSettle();
            Note(WxPressKey('I'));
            return TRUE;
        case 4:
            // A negated contact on the second row by Shift and the letter.
            ReturnOnceShown<CContactOperandDlg>();
            Note(WxClickAt(view, GridPoint(view, 0, 1)));
            WxSettle();
            Note(WxPressKey('I', WX_KEY_SHIFT));
            return TRUE;
        case 5:
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_WIRE));
            for (int line : {0, 1})
                for (int column : {2, 4})
                    Note(WxClickAt(view, GridPoint(view, column, line)));
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_VERTICAL_LINK));
            Note(WxClickAt(view, GridPoint(view, 5, 1)));
            WxSettle();
            Note(WxPressKey(VK_ESCAPE));   // the tool dropped
            return TRUE;
        case 6:
            // Q01 on the coil cell of the first line, taken as offered.
            ReturnOnceShown<CCoilParamDlg>();
            Note(WxClickAt(view, GridPoint(view, 6, 0)));
            WxSettle();
            Note(WxPressKey('Q'));
            return TRUE;
        case 7:
            // T01 on the second line with 12.34 typed as its preset.
            ReturnOnceShown<CCoilParamDlg>([](CCoilParamDlg& dialog) {
                Observed().presetField = dialog.m_pageT.m_edPreset.m_hWnd != nullptr;
                if (Observed().presetField) {
                    Note(WxClickAt(&dialog.m_pageT.m_edPreset, CPoint(4, 6)));
                    Note(WxPressKey(VK_HOME));
                    Note(WxTypeText("1234"));
                }
                SaveScreen("ladderprint-timer-preset.png", Observed().pictures);
            });
            Note(WxClickAt(view, GridPoint(view, 6, 1)));
            WxSettle();
            Note(WxPressKey('T'));
            return TRUE;
        case 8: {
            const BYTE* timer = view->m_TimerTable.Record(1);
            Observed().presetHigh = timer[2];
            Observed().presetLow = timer[3];
            Observed().rows = FirstRows(view);
            SaveScreen("ladderprint-program.png", Observed().pictures);
            // Ctrl+S on a new program asks for its name.
            TypePathOnceChooserShown();
            Note(WxPressKey('S', WX_KEY_CONTROL));
            return TRUE;
        }
        case 9:
            Observed().saved = access(SavedProgram().c_str(), F_OK) == 0 && !view->GetDocument()->IsModified();
            // The program window closed as its close box does.
            view->GetParentFrame()->PostMessage(WM_CLOSE);
            return TRUE;
        case 10:
            Observed().closed = view == nullptr;
            TypePathOnceChooserShown();
            Note(WxPressKey('O', WX_KEY_CONTROL));
            return TRUE;
        case 11:
            Observed().reopened = view != nullptr && view->GetDocument()->GetPathName() == SavedProgram().c_str();
            if (!view)
                return TRUE;
            Observed().reopenedRows = FirstRows(view);
            SaveScreen("ladderprint-reopened.png", Observed().pictures);
            // File > Print: the print options, pictured and cancelled.
            AnswerModalDialogOnceShown<CPrintOptionsDlg>(m_later, [](CPrintOptionsDlg&) { return true; }, {},
                                                         VK_ESCAPE, "ladderprint-options.png", Observed().pictures,
                                                         Answered);
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 12:
            Note(WxClickMenuItem(main, "File", "Print..."));
            return TRUE;
        case 13:
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 14:
            Note(WxClickMenuItem(main, "File", "Print Preview"));
            return TRUE;
        case 15:
            WxSettle();
            Observed().printingDuringPreview = main->m_bPrinting;
            SaveScreen("ladderprint-preview.png", Observed().pictures);
            Observed().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 16:
            WxSettle();
            Observed().printingAfterwards = main->m_bPrinting;
            // Ctrl+P: the print options taken by Enter, then the toolkit's
            // print dialog, whose file printer writes the PDF.
            AnswerModalDialogOnceShown<CPrintOptionsDlg>(
                m_later, [](CPrintOptionsDlg&) { return true; }, {}, VK_RETURN, nullptr, Observed().pictures,
                [this](BOOL ended) {
                    Answered(ended);
                    ActOncePrintDialogShown(m_later, [] { Answered(PrintToFile()); });
                });
            Note(WxPressKey('P', WX_KEY_CONTROL));
            return TRUE;
        case 17:
            WxSettle();
            Observed().printedAfterwards = main->m_bPrinting;
            return TRUE;
        default:
            m_later.DestroyWindow();
            DestroyWindow();
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    // The focused modal dialog of class Dialog answered by Return once it
    // is there, after `seen` has looked at it (and filled it in).
    template <class Dialog>
    void ReturnOnceShown(std::function<void(Dialog&)> seen = {})
    {
        AnswerModalDialogOnceShown<Dialog>(m_later, [](Dialog&) { return true; }, seen, VK_RETURN, nullptr,
                                           Observed().pictures, Answered);
    }
    // The path of the saved program typed into the file chooser that a
    // key opens, once it has the keys.
    void TypePathOnceChooserShown()
    {
        ActOnceShown(m_later, FileChooserHasKeys, [] { Answered(TypePathAndEnter(SavedProgram())); });
    }

    CLaterAction m_later;
};

} // namespace

using LadderPrintSmokeTest = XvfbSmokeTest;

// The pages of a PDF file: its page objects.
int PdfPages(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

TEST_F(LadderPrintSmokeTest, AProgramDrawnSavedAndReopenedIsPreviewedAndPrintedToAFile)
{
    char pattern[] = "/tmp/ladderprint-walk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Observed().folder = pattern;
    // The print dialog's file printer writes into the working folder.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(pattern), 0);
    ExpectCleanDrivenRungStudioRun<CLadderPrintDriver>("ladderprint-smoke");
    const std::string pdf = Observed().folder + "/output.pdf";
    const int pdfPages = PdfPages(pdf);
    EXPECT_EQ(chdir(previous), 0);
    std::free(previous);
    // Kept beside the pictures for a person to look at.
    std::system(("cp '" + pdf + "' '" + std::string(TestPicturePath("ladderprint-walk.pdf").c_str()) + "'").c_str());

    const Seen& seen = Observed();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_EQ(seen.dialogsAnswered, 9);
    EXPECT_NE(seen.rows.find("I01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("i01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("Q01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("T01"), std::string::npos) << seen.rows;
    EXPECT_TRUE(seen.presetField);
    EXPECT_EQ(seen.presetHigh, 0x12);
    EXPECT_EQ(seen.presetLow, 0x34);
    EXPECT_TRUE(seen.saved);
    EXPECT_TRUE(seen.closed);
    EXPECT_TRUE(seen.reopened);
    EXPECT_EQ(seen.reopenedRows, seen.rows);
    EXPECT_TRUE(seen.printingDuringPreview);
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_FALSE(seen.printingAfterwards);
    EXPECT_FALSE(seen.printedAfterwards);
    // A ladder page, a listing page and the four HMI pages.
    EXPECT_EQ(pdfPages, 6) << pdf;
    std::system(("rm -rf '" + seen.folder + "'").c_str());
}
