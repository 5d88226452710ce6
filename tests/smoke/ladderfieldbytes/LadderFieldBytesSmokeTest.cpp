// A program's texts are Windows-1252 in RungStudio's fields, whatever their
// bytes would read as elsewhere. A program whose file name holds ł and €
// is opened from the command line: the title bar shows the name with those
// characters. In File > Program Information, texts read from the file that
// hold DD 8A ("ÝŠ", also a UTF-8 pair), a UTF-8 pair an older version saved
// and the bytes Windows-1252 leaves undefined: a click past each text's
// end and a key typed there add the key's character at the end and keep
// every other byte; Ctrl+A and Ctrl+C copy the text as the field shows it.
// On a Czech layout with Caps Lock on, the keys V Ý Š K A type "VÝŠKA",
// which Ctrl+A and Ctrl+C copy as typed; a click between its Ý and Š and
// the keys O and P type there, one after the other. The program saved and
// read again holds what was typed, byte for byte.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/KeyboardLayout.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_print_ids.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char kFileName[] = "v\xC3\xBD\xC5\xA1ka \xC5\x82\xE2\x82\xAC.rng";   // "výška ł€.rng"

// A text of the program information read from the file, the key typed
// past its end and what the text holds then.
struct ReadTextCase {
    const char* what;
    int text;   // of m_ProgramInfo
    const char* opening;
    const char* key;
    const char* typed;
};
const ReadTextCase kReadTexts[] = {
    {"\"VÝŠKA HLADINY\": Y-acute and S-caron read as a UTF-8 pair", 2, "V\xDD\x8AKA HLADINY", "2",
     "V\xDD\x8AKA HLADINY2"},
    {"a UTF-8 pair an older version saved after a paste", 6, "PlantX\xC4\x85Y", "k", "PlantX\xC4\x85Yk"},
    {"the bytes Windows-1252 leaves undefined", 7, "A\x81\x8D\x8F\x90\x9D" "B", "z", "A\x81\x8D\x8F\x90\x9D" "Bz"},
};
// The text Ctrl+A and Ctrl+C copy after the keys, and the one they copy
// from the text typed on the Czech layout, as another program pastes them.
const int kCopiedReadText = 0;
const char kReadTextCopied[] = "V\xC3\x9D\xC5\xA0KA HLADINY2";   // "VÝŠKA HLADINY2" in UTF-8
const int kCzechText = 5;
const char kCzechCopied[] = "V\xC3\x9D\xC5\xA0KA";   // "VÝŠKA" in UTF-8
// The keys of the Czech layout, named by what they give unshifted, with
// Caps Lock on: v, ý (the 7 key), š (the 3 key), k, a.
const unsigned kCzechKeys[] = {'v', XK_yacute, XK_scaron, 'k', 'a'};
// Then, between its Ý and Š, o and p.
const int kBeforeS = 2;
const unsigned kInsideKeys[] = {'o', 'p'};
const char kCzechEdited[] = "V\xDDop\x8AKA";   // "VÝopŠKA"

struct Observed : SmokeWalkNotes {
    CString title;   // the title bar once the program shows
    BOOL czech = FALSE;
    BOOL infoShown = FALSE;
    std::string copiedReadText;   // the clipboard after Ctrl+A, Ctrl+C in a text read from the file
    std::string copiedCzech;      // the clipboard after Ctrl+A, Ctrl+C in the text typed on Czech
    BOOL saved = FALSE;
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

UINT InfoControl(int text)
{
    return text < 5 ? UINT(IDC_INFO_FIRST + text) : UINT(IDC_INFO_SIXTH + text - 5);
}

// Selects the whole text of the field the keys go to and copies it; what
// the clipboard then holds.
std::string CopyAll()
{
    const BOOL copied = WxPressKey('A', WX_KEY_CONTROL) && WxPressKey('C', WX_KEY_CONTROL);
    Seen().Note(copied);
    WxSettle();
    return WxClipboardText();
}

// Caps Lock on, the Czech keys, Caps Lock off again.
BOOL TypeCzechCapitals()
{
    BOOL pressed = WxPressLayoutKey(XK_Caps_Lock);
    for (const unsigned key : kCzechKeys)
        pressed = WxPressLayoutKey(key) && pressed;
    return WxPressLayoutKey(XK_Caps_Lock) && pressed;
}

// A click between two characters of a field's text, then the keys typed there.
BOOL TypeInside(CWnd* field, int offset, const unsigned (&keys)[2])
{
    CPoint point;
    BOOL pressed = WxFieldTextPoint(field, offset, &point) && WxClickAt(field, point);
    for (const unsigned key : keys)
        pressed = pressed && WxPressLayoutKey(key);
    return pressed;
}

class CFieldBytesDriver : public CSmokeStepDriver {
public:
    CFieldBytesDriver() : CSmokeStepDriver("RungStudio fields on a program's bytes") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            if (!view || !WxHasKeyboard(main))
                return StayOnStep();
            Seen().title = WxKeyboardWindowTitle();
            Seen().Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 1:
            m_later.Arm([main] { Seen().Note(WxClickMenuItem(main, "File", "Program Information...")); });
            return TRUE;
        case 2:
            return TypeIntoInfo();
        case 3:
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        default:
            m_later.DestroyWindow();
            DestroyWindow();
            view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    BOOL TypeIntoInfo()
    {
        auto* info = FocusedWindowOf<CProgramInfoDlg>();
        CWnd* first = info ? info->GetDlgItem(IDC_INFO_FIRST) : nullptr;
        if (!first || CWnd::GetFocus() != first || !WxHasToolkitFocus(first))
            return StayOnStep();
        Seen().infoShown = TRUE;
        for (const ReadTextCase& read : kReadTexts)
            Seen().Note(ClickPastFieldEnd(info->GetDlgItem(InfoControl(read.text))) && WxTypeText(read.key));
        Seen().Note(ClickPastFieldEnd(info->GetDlgItem(InfoControl(kReadTexts[kCopiedReadText].text))));
        Seen().copiedReadText = CopyAll();
        Seen().czech = SetKeyboardLayout("cz");
        CWnd* czech = info->GetDlgItem(InfoControl(kCzechText));
        Seen().Note(ClickPastFieldEnd(czech) && TypeCzechCapitals());
        Seen().copiedCzech = CopyAll();
        Seen().Note(TypeInside(czech, kBeforeS, kInsideKeys));
        return EndByEnter(Seen(), [] { return !FocusedWindowOf<CProgramInfoDlg>(); });
    }

    CLaterAction m_later;
};

bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        for (const ReadTextCase& read : kReadTexts)
            std::strcpy(view->m_ProgramInfo[read.text], read.opening);
    });
}

} // namespace

using LadderFieldBytesSmokeTest = XvfbSmokeTest;

TEST_F(LadderFieldBytesSmokeTest, FieldsActWhereTheyShowWhateverBytesTheTextHolds)
{
    CSmokeTempFolder folder("ladderfieldbytes-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf(kFileName);
    ASSERT_TRUE(WriteProgram(program));
    Seen().savedPath = folder.PathOf("typed.rng");
    ExpectCleanDrivenRungStudioRunOn<CFieldBytesDriver>("ladderfieldbytes-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_NE(std::string(seen.title).find(kFileName), std::string::npos)
        << "the title bar \"" << seen.title << "\" shows the file name with the file system's characters";
    ASSERT_TRUE(seen.infoShown);
    ASSERT_TRUE(seen.czech) << "the Czech keyboard layout could not be set";
    EXPECT_EQ(seen.copiedReadText, kReadTextCopied) << "Ctrl+A, Ctrl+C copy the text as shown";
    EXPECT_EQ(seen.copiedCzech, kCzechCopied) << "Ctrl+A, Ctrl+C after V Ý Š K A with Caps Lock on";
    ASSERT_TRUE(seen.saved);
    std::vector<std::string> saved;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        saved.assign(std::begin(view->m_ProgramInfo), std::end(view->m_ProgramInfo));
    }));
    ASSERT_EQ(saved.size(), 8u);
    for (const ReadTextCase& read : kReadTexts)
        EXPECT_EQ(saved[size_t(read.text)], read.typed) << read.what << ", a click past its end, " << read.key;
    EXPECT_EQ(saved[kCzechText], kCzechEdited)
        << "V Ý Š K A on a Czech layout with Caps Lock on, then a click between Ý and Š, O, P";
}
