// RungStudio's HMI text screen editor under a private X server, used as a
// user does: opened from the Operation menu, a cell of the LCD clicked,
// "Ab1" typed, Ctrl+A and Alt+A pressed (a letter with Ctrl or Alt types
// nothing), with Caps Lock on "a", Shift+"a" and "1" typed, a character and
// a fixed glyph clicked in the palettes, a phone number entered, the user
// glyph dialog opened with a cell clicked and cleared, screen H05 chosen,
// OK. Then File > Program Information... on a program named "Pump" by
// "Ann" of "Plant 4": "X" typed as the dialog opens replaces the name; Tab,
// Tab and Shift+Tab come back to the author, whose text the company's took
// the toolkit's selection from; "Z" typed after a click past its end goes
// on after it, and Enter takes both. The program saved and read again holds
// what was typed. Pictures of every
// stage land in the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/hmi/CLadderLcdTextDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "common_hmi_dialog_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_print_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL editorShown = FALSE;
    std::string typedLine;
    int fixedGlyph = -1;
    BOOL glyphDialogShown = FALSE;
    int glyphCell = -1;
    int shownScreen = -1;
    std::string storedLine1;
    std::string storedPhone;
    BOOL modified = FALSE;
    BOOL infoShown = FALSE;
    CString typedName;       // the program's name once "X" was typed as its dialog opened
    CString typedAuthor;     // the author once "Z" was typed after a click past its end
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended
};

// Typed on the first line: "Ab1", then with Caps Lock on "a", Shift+"a" and
// "1", then "x" clicked in the palette.
const char kTypedLine[] = "Ab1Aa1x";
const size_t kTypedLength = sizeof kTypedLine - 1;
// The program information's second text, the author.
const UINT kAuthorField = IDC_INFO_FIRST + 1;

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CPoint CentreOf(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

void ClickControl(CWnd* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    Seen().Note(control && WxClickAt(control, CentreOf(control)));
}

CPoint LcdPoint(int cell)
{
    return CPoint(30 + 12 * (cell % 16), 62 + 20 * (cell / 16));
}

CPoint CharPoint(int entry)
{
    return CPoint(35 + 12 * (entry % 36), 318 + 19 * (entry / 36));
}

CPoint GlyphPoint(int entry)
{
    return CPoint(40 + 22 * (entry % 20), 319 + 22 * (entry / 20));
}

class CHmiDriver : public CNewLadderProgramDriver {
public:
    CHmiDriver() : CNewLadderProgramDriver("RungStudio HMI text editor") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        // The editor is looked for once it came up; it stays until OK.
        if (!m_pEditor && step == 3)
            m_pEditor = dynamic_cast<CLadderHmiTextDlg*>(FocusedModalDialog());
        CLadderHmiTextDlg* editor = m_pEditor;
        switch (step) {
        case 1:
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 2:
            m_later.Arm([this, &main] {
                Seen().Note(WxClickMenuItem(&main, "Operation", "HMI Text Screens..."));
                m_bMenuClickEnded = TRUE;
            });
            return TRUE;
        case 3:
            // The editor comes up from the later click on its menu item,
            // late on a loaded machine: the step waits for it while that
            // click has not come back.
            if (!editor && !m_bMenuClickEnded)
                return StayOnStep();
            Seen().editorShown = editor != nullptr;
            if (!editor)
                return FALSE;
            Seen().Stage("ladderhmi-opened.png");
            Seen().Note(WxClickAt(editor, LcdPoint(0)));
            return TRUE;
        case 4:
            Seen().Note(WxTypeText("Ab1") && WxPressKey('A', WX_KEY_CONTROL) && WxPressKey('A', WX_KEY_ALT));
            Seen().Note(WxToggleCapsLock() && WxPressKey('A') && WxPressKey('A', WX_KEY_SHIFT) && WxPressKey('1')
                        && WxToggleCapsLock());
            return TRUE;
        case 5:
            Seen().Note(WxClickAt(editor, CharPoint('x' - 32)));
            return TRUE;
        case 6:
            Seen().typedLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]), kTypedLength);
            Seen().Stage("ladderhmi-typed.png");
            ClickControl(editor, IDC_HMI_PALETTE_FIXED);
            return TRUE;
        case 7:
            Seen().Note(WxClickAt(editor, LcdPoint(30)));
            Seen().Note(WxClickAt(editor, GlyphPoint(3)));
            return TRUE;
        case 8:
            Seen().fixedGlyph = editor->m_anCellGlyph[0][31];
            Seen().Stage("ladderhmi-fixed-glyph.png");
            ClickControl(editor, IDC_HMI_PALETTE_OWN);
            return TRUE;
        case 9:
            Seen().Stage("ladderhmi-user-palette.png");
            m_later.Arm([editor] { ClickControl(editor, IDC_HMI_OWN_GLYPHS); });
            return TRUE;
        case 10:
            return TRUE;   // the dialog comes up
        case 11: {
            auto* glyphs = dynamic_cast<CLadderLcdTextDlg*>(FocusedModalDialog());
            Seen().glyphDialogShown = glyphs != nullptr;
            if (!glyphs)
                return FALSE;
            Seen().Note(WxClickAt(glyphs, CPoint(15 + 22 * 3 + 10, 30)));
            Seen().glyphCell = glyphs->m_nSlot;
            ClickControl(glyphs, IDC_LADDER_GLYPH_CLEAR);
            Seen().Stage("ladderhmi-user-glyphs.png");
            ClickControl(glyphs, IDOK);
            return TRUE;
        }
        case 12:
            if (!editor)
                return FALSE;
            ClickControl(editor, IDC_HMI_PALETTE_CHAR);
            editor->m_ScreenTabs.SelectTabByUser(2);
            m_later.Arm([editor] { ClickControl(editor, IDC_HMI_PHONE_BUTTON); });
            return TRUE;
        case 13:
            return TRUE;   // the dialog comes up
        case 14:
            Seen().Note(WxTypeText("5551234"));
            Seen().Stage("ladderhmi-phone-number.png");
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 15:
            Seen().Stage("ladderhmi-phone-screen.png");
            editor->m_ScreenTabs.SelectTabByUser(4);
            return TRUE;
        case 16:
            Seen().shownScreen = editor->m_nScreen;
            Seen().Stage("ladderhmi-h05.png");
            ClickControl(editor, IDOK);
            m_pEditor = nullptr;
            return TRUE;
        case 17:
            Seen().storedLine1 = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kTypedLength);
            Seen().storedPhone = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[2]), 8);
            Seen().modified = view->GetDocument()->IsModified();
            Seen().Stage("ladderhmi-stored.png");
            std::strcpy(view->m_ProgramInfo[0], "Pump");
            std::strcpy(view->m_ProgramInfo[1], "Ann");
            std::strcpy(view->m_ProgramInfo[2], "Plant 4");
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 18:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Program Information...")); });
            return TRUE;
        case 19: {
            // The dialog comes up from the later click, late on a loaded
            // machine; keys go once its first field has the focus.
            CWnd* name = InfoFieldWithKeys(IDC_INFO_FIRST);
            if (!name)
                return StayOnStep();
            Seen().infoShown = TRUE;
            Seen().Note(WxTypeText("X"));
            Seen().typedName = name->GetWindowText();
            Seen().Note(WxPressKey(VK_TAB) && WxPressKey(VK_TAB) && WxPressKey(VK_TAB, WX_KEY_SHIFT));
            return TRUE;
        }
        case 20: {
            CWnd* author = InfoFieldWithKeys(kAuthorField);
            if (!author)
                return StayOnStep();
            CRect field;
            author->GetClientRect(&field);
            Seen().Note(WxClickAt(author, CPoint(field.right - 3, field.CenterPoint().y)) && WxTypeText("Z"));
            Seen().typedAuthor = author->GetWindowText();
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        }
        case 21:
            // Again while the dialog stays: a loaded machine may lose a key.
            if (FocusedWindowOf<CProgramInfoDlg>()) {
                Seen().Note(WxPressKey(VK_RETURN));
                return StayOnStep();
            }
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_later.DestroyWindow(); }

private:
    // The Program Information field, once it has the focus in the layer and
    // in the toolkit; nullptr before.
    static CWnd* InfoFieldWithKeys(UINT id)
    {
        auto* info = FocusedWindowOf<CProgramInfoDlg>();
        CWnd* field = info ? info->GetDlgItem(id) : nullptr;
        return field && CWnd::GetFocus() == field && WxHasToolkitFocus(field) ? field : nullptr;
    }

    CLaterAction m_later;
    BOOL m_bMenuClickEnded = FALSE;
    CLadderHmiTextDlg* m_pEditor = nullptr;
};

} // namespace

using LadderHmiSmokeTest = XvfbSmokeTest;

TEST_F(LadderHmiSmokeTest, TheEditorWritesScreensWithRealInput)
{
    // The user glyph palette is offered on Chinese systems.
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    const CSmokeTempFolder folder("ladderhmi-smoke");
    Seen().savedPath = folder.PathOf("hmi.rng");
    ExpectCleanDrivenRungStudioRun<CHmiDriver>("ladderhmi-smoke");
    unsetenv("LC_MESSAGES");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.editorShown);
    EXPECT_EQ(seen.typedLine, kTypedLine);
    EXPECT_EQ(seen.fixedGlyph, 5);
    EXPECT_TRUE(seen.glyphDialogShown);
    EXPECT_EQ(seen.glyphCell, 3);
    EXPECT_EQ(seen.shownScreen, 4);
    EXPECT_EQ(seen.storedLine1, kTypedLine);
    EXPECT_EQ(seen.storedPhone, "\xF3" "5551234");
    EXPECT_TRUE(seen.modified);
    EXPECT_EQ(seen.pictures.size(), 9u);
    EXPECT_TRUE(seen.infoShown);
    EXPECT_STREQ(seen.typedName, "X") << "typed as the dialog opened over the name it shows selected";
    EXPECT_STREQ(seen.typedAuthor, "AnnZ") << "typed after a click past the end of the author";
    ASSERT_TRUE(seen.saved);
    std::string savedLine;
    std::string savedName;
    std::string savedAuthor;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        savedLine.assign(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kTypedLength);
        savedName = view->m_ProgramInfo[0];
        savedAuthor = view->m_ProgramInfo[1];
    }));
    EXPECT_EQ(savedLine, kTypedLine) << "Caps Lock chooses the case of a letter, Shift with it the other; digits keep theirs";
    EXPECT_EQ(savedName, "X");
    EXPECT_EQ(savedAuthor, "AnnZ");
}
