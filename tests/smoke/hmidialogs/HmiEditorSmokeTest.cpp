// The HMI/Text editor on the real backend under a private X server: a
// screen with text, a value field and a 16 x 16 glyph on the painted LCD
// with the character palette below, in both pixel layouts, the block list
// with its icons and the value fields of its chosen block after an
// insertion, and the user glyph dialog; a picture of each is kept for a
// person to look at.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/CDialogShotDriver.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/AppGlobals.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "dialogs/hmi/CLcdTextDlg.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "hmi/MenuGlyphs.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/CInput.h"
#include "blocks/CMarker.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "models/CModelType.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "core/CFile.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One for each Show call that InitInstance leads to: the editor twice, the insertion and the user
// glyphs. The test holds both the results and the pictures against it, so another dialog means
// raising it.
const size_t kDialogs = 4;

struct Observed {
    std::vector<INT_PTR> results;
    size_t pictures = 0;
};

// Filled while the application runs and read by the test after RunSmokeApp has returned. Nothing
// empties it, so a second run in the same process would add its results to the first run's.
Observed& Seen()
{
    static Observed observed;
    return observed;
}

void AddScreen(CTamblePCView& view)
{
    auto* timer = new CTimer;
    timer->m_nType = BlockType::Timer;
    timer->m_strName = "B001";
    timer->m_nNumber = 1;
    view.m_Items.m_items.push_back(timer);
    auto* hmi = new CHMI;
    hmi->m_nType = BlockType::Hmi;
    hmi->m_strName = "H01";
    const std::string rows[] = {"PUMP 1 \xFF\x05 READY", "TIME \xF2T01#", "", "Press OK to run"};
    // The text is one block of 16-cell rows without terminators, so row 1 starts at cell 16 and
    // row 3 at cell 48. The longest rows here have 15 characters; one over 16 would run into the
    // next row. The empty row copies nothing and leaves its cells as they were.
    for (int r = 0; r < 4; ++r)
        std::memcpy(hmi->m_chText + 16 * r, rows[r].data(), rows[r].size());
    view.m_Items.m_items.push_back(hmi);
    // The count is kept apart from the vector, so it has to be set again after the last push;
    // AddReferableBlocks does the same for its own three.
    view.m_Items.m_nCount = int(view.m_Items.m_items.size());
    for (int k = 0; k < 32; ++k)
        view.m_CharPoints[k] = BYTE(k % 2 ? 0x0F : 0xF0);
}

// The editor as a person sees it after choosing the timer in the block
// list and inserting its current value over the cursor's row.
class CInsertingHmiTextDlg : public CHmiTextDlg {
public:
    // The base class goes first, since the block and kind lists are used right after it. Cell 32
    // is 2 * 16, the start of the row AddScreen left empty.
    BOOL OnInitDialog() override
    {
        CHmiTextDlg::OnInitDialog();
        const int timerRow = 2;
        const int currentValueRow = 2;
        m_nCursor = 32;
        m_pBlockList->SetItemState(timerRow, LVIS_SELECTED, LVIS_SELECTED);
        m_pKindList->SetItemState(currentValueRow, LVIS_SELECTED, LVIS_SELECTED);
        // Selecting a row is not a click, so the click's notification is built by hand.
        // SendMessage returns only once it is handled, which keeps the local struct valid and
        // completes the handling before OnInitDialog ends.
        NMLISTVIEW click{};
        click.hdr = NMHDR{m_pKindList->m_hWnd, UINT_PTR(m_pKindList->GetDlgCtrlID()), NM_CLICK};
        click.iItem = currentValueRow;
        SendMessage(WM_NOTIFY, WPARAM(click.hdr.idFrom), reinterpret_cast<LPARAM>(&click));
        return TRUE;
    }
};

void AddReferableBlocks(CTamblePCView& view)
{
    auto* input = new CInput;
    input->m_nType = BlockType::Input;
    input->m_strName = "I01";
    view.m_Items.m_items.push_back(input);
    auto* marker = new CMarker;
    marker->m_nType = BlockType::Marker;
    marker->m_strName = "M01";
    view.m_Items.m_items.push_back(marker);
    auto* counter = new CCounter;
    counter->m_nType = BlockType::Counter;
    counter->m_strName = "B002";
    counter->m_nNumber = 1;
    view.m_Items.m_items.push_back(counter);
    view.m_Items.m_nCount = int(view.m_Items.m_items.size());
}

class CHmiDialogSmokeApp : public CBlockStudioDialogApp {
public:
    CHmiDialogSmokeApp() : CBlockStudioDialogApp("HmiDialogSmoke") {}

    // Returns FALSE on either path, as the dialogs are all shown from here and no main loop is
    // wanted. If the resources or the font fail to open, no result is recorded and the test fails
    // on its comparisons.
    BOOL InitInstance() override
    {
        if (!UseBlockStudioResources() || !m_font.Open(SUITE_BIN_DIR "/CHS16.FON", CFile::modeRead))
            return FALSE;
        g_pFontFile = &m_font;
        LoadMenuGlyphs(&m_font, FALSE, kMenuGlyphsPerRow, g_MenuGlyphs, kMenuGlyphBytes);
        m_driver.Start();
        ShowEditor(FALSE, "hmi-editor-small.png");
        ShowEditor(TRUE, "hmi-editor-large.png");
        ShowInsertion();
        ShowUserGlyphs();
        // Copied out because the driver belongs to the application object, while the test reads
        // only Seen().
        Seen().pictures = m_driver.m_pictures.size();
        m_driver.DestroyWindow();
        // The global points at a member of this object, so it is cleared before the object can go.
        g_pFontFile = nullptr;
        return FALSE;
    }

private:
    void ShowEditor(BOOL large, const char* picture)
    {
        auto* document = new CTamblePCDoc;
        auto* view = new CTamblePCView;
        document->AddView(view);
        view->m_bLargeFonts = large;
        AddScreen(*view);
        CHmiTextDlg dialog;
        dialog.m_pView = view;
        Seen().results.push_back(m_driver.Show(dialog, picture));
        delete view;
    }
    void ShowInsertion()
    {
        auto* document = new CTamblePCDoc;
        auto* view = new CTamblePCView;
        document->AddView(view);
        AddScreen(*view);
        AddReferableBlocks(*view);
        // Declared ahead of the dialog, which keeps a pointer to it, so that it is destroyed after
        // the dialog.
        CModelType model;
        model.m_nInput = 8;
        model.m_nMarker = 16;
        CInsertingHmiTextDlg dialog;
        dialog.m_pView = view;
        dialog.m_pModel = &model;
        Seen().results.push_back(m_driver.Show(dialog, "hmi-editor-lists.png"));
        delete view;
    }
    void ShowUserGlyphs()
    {
        CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
        for (int k = 0; k < 64; ++k)
            dialog.m_abGlyph[k] = BYTE(k % 2 ? 0x81 : 0x7E);
        Seen().results.push_back(m_driver.Show(dialog, "hmi-user-glyphs.png"));
    }

    CFile m_font;
    CDialogShotDriver m_driver;
};

} // namespace

using HmiDialogSmokeTest = XvfbSmokeTest;

TEST_F(HmiDialogSmokeTest, EditorAndGlyphDialogShowTheirPictures)
{
    const int exitCode = RunSmokeApp<CHmiDialogSmokeApp>("smoke-hmi-dialogs");
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    // Compares number and value at once: a dialog that never ran, or that ended other than by
    // cancelling, fails here.
    EXPECT_EQ(seen.results, (std::vector<INT_PTR>(kDialogs, IDCANCEL)));
    EXPECT_EQ(seen.pictures, kDialogs);
}
