// The ladder editor's entry fields and lists on the real backend under a
// private X server: a dialog with a masked field, a point-fill field, the
// data register list with its kind choice and value editor, an editable
// list in paint mode 2 and a multi-select list, driven through the X
// server with real clicks, keys and a drag. The screen is saved for a
// person to look at.
#include "smoke/smoke_ids.h"
#include "smoke/support/CFixtureDialogApp.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "edits/CCellComboBox.h"
#include "edits/CLadderCellEdit.h"
#include "edits/CLadderEditableListCtrl.h"
#include "edits/CLadderGridListCtrl.h"
#include "edits/CLadderMaskRule.h"
#include "edits/CMaskedEdit.h"
#include "edits/CMultiSelectListCtrl.h"
#include "edits/CPointFillMaskedEdit.h"
#include "edits/DataRegisterValues.h"
#include "edits/ListCellEditing.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A dialog of ladder controls drives itself through real X server input while it runs modally, and
// the test judges the outcome after it has closed. A timer tick runs one step at a time; a step
// clicks, types or drags, and some also note what the controls then show. Clicks on the register
// and hit lists come back to the dialog's mouse handler, which opens the cell editors or sets the
// drag's starting row. All results go into one static record, because the test body reads them
// once the application has ended. The steps depend on their order: later ones type into editors
// that earlier clicks opened.
const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 400;
// Restarted before each step, so these 30 seconds limit a single step and not the whole run.
const UINT kWatchdogMs = 30000;
const int kRegisterRows = 4;
const int kHitRows = 6;
enum { kKindColumn = 2, kValueColumn = 3, kRangeColumn = 4 };

// The defaults are chosen so that a run that stops early fails the checks: no result, no combo, no
// texts. Only allSimulated starts TRUE, because each step is ANDed into it.
struct Observed {
    std::vector<CString> masked;
    CString pointFill;
    BOOL comboOpened = FALSE;
    CString kind, value, range;
    // Bytes 1 to 3 of the first register's record, so record[0] here is the record's byte 1, which
    // holds the kind.
    BYTE record[3] = {};
    std::vector<int> dragRows;
    BOOL allSimulated = TRUE;
    INT_PTR dialogResult = -1;
    BOOL timedOut = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The point is in the list's own client coordinates, so it must be used with that same list as the
// click's target.
CPoint CellCenter(CListCtrl& list, int row, int column)
{
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    return cell.CenterPoint();
}

BOOL PressKeys(std::initializer_list<UINT> keys)
{
    BOOL simulated = TRUE;
    // The key press stands left of &&, so the remaining keys are still pressed after one has
    // failed, and the result stays FALSE.
    for (const UINT key : keys)
        simulated = WxPressKey(key) && simulated;
    return simulated;
}

class CLadderControlsDialog : public CDialog {
public:
    CLadderControlsDialog()
        : CDialog(IDD_LADDER_CONTROLS), m_masked("##.##", CLadderMaskRule::Make), m_pointFill("###.#")
    {
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The controls must be attached to their windows before the Fill methods run, since
        // columns and rows are inserted through those windows.
        m_masked.SubclassDlgItem(IDC_LADDER_MASKED, this);
        m_pointFill.SubclassDlgItem(IDC_LADDER_POINT_FILL, this);
        m_registers.SubclassDlgItem(IDC_LADDER_REGISTERS, this);
        m_operands.SubclassDlgItem(IDC_LADDER_OPERANDS, this);
        m_hits.SubclassDlgItem(IDC_LADDER_HITS, this);
        FillRegisters();
        FillOperands();
        FillHits();
        SetTimer(kStepTimer, kStepMs);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        return TRUE;
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        // A stuck run ends with IDCANCEL and without a picture, so the result and picture checks
        // fail as well as the timeout check.
        if (nIDEvent == kWatchdogTimer) {
            Seen().timedOut = TRUE;
            EndDialog(IDCANCEL);
            return;
        }
        // The step timer is stopped while a step runs and is set again only after WxSettle, so a
        // slow step can't be overtaken by the next tick.
        KillTimer(kStepTimer);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        if (m_nStep < int(Steps().size())) {
            // The step is called left of &&, so it runs even if an earlier one failed. The index
            // moves on before the call, so no step is run twice.
            Seen().allSimulated = Steps()[size_t(m_nStep++)]() && Seen().allSimulated;
            WxSettle();
            SetTimer(kStepTimer, kStepMs);
            return;
        }
        // Reached one tick after the last step, so the picture shows the controls as the drag left
        // them.
        SaveScreen("smoke-ladder-controls.png", Seen().pictures);
        EndDialog(IDOK);
    }

    // The data register dialog's part: a click on the kind cell opens the
    // kind choice, a click on the value cell the value editor.
    void OnLButtonDown(UINT, CPoint point)
    {
        // Both lists bring their clicks here, and the point is used in the coordinates of the list
        // whose m_bClickInProgress is set. That flag is what tells them apart; a click from
        // neither is ignored.
        if (m_hits.m_bClickInProgress) {
            m_hits.m_nAnchorRow = m_hits.HitTest(point);
            return;
        }
        if (!m_registers.m_bClickInProgress)
            return;
        int column = 0;
        const int row = ListCellAt(m_registers, point, &column);
        const BYTE* record = m_registers.Record(row);
        if (!record)
            return;
        if (column == kKindColumn) {
            if (CCellComboBox* combo = m_registers.ComboSubItem(row, kKindColumn)) {
                for (const char* name : kDataRegKindNames)
                    combo->AddString(name);
                // The choice starts on the register's present kind, and the six Down keys of a
                // later step count from there to reach AQ.
                combo->SetCurSel(DataRegKindEntry(record[1]));
                Seen().comboOpened = TRUE;
            }
        } else if (column == kValueColumn) {
            // The high half of byte 1 is the kind, and from 2 up the value may have two
            // characters, otherwise five. After AQ is chosen the byte is 0x70, 7 is at least 2, so
            // the limit is 2.
            if (CListCellEdit* editor = m_registers.EditSubItem(row, kValueColumn))
                editor->LimitText((record[1] >> 4) >= 2 ? 2 : 5);
        }
    }

    CMaskedEdit m_masked;
    CPointFillMaskedEdit m_pointFill;
    CLadderGridListCtrl m_registers{"DataRegs"};
    CLadderEditableListCtrl m_operands{"Operands"};
    CMultiSelectListCtrl m_hits{"Hits"};

    DECLARE_MESSAGE_MAP()

private:
    void FillRegisters()
    {
        // Column 0 has no heading and no width, so what the user sees starts at column 1, and the
        // column constants count from the hidden one.
        const char* headings[] = {"", "Register", "Kind", "Value", "Range"};
        const int widths[] = {0, 90, 80, 110, 160};
        for (int column = 0; column < 5; ++column)
            m_registers.InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
        for (int row = 0; row < kRegisterRows; ++row) {
            CString name;
            // The number is hexadecimal with at least two digits and starts at 1: rows 0 to 3
            // become DR01 to DR04.
            name.Format("DR%.2X", row + 1);
            m_registers.InsertItem(row, "");
            m_registers.SetItemText(row, 1, name);
            m_registers.SetItemText(row, kKindColumn, "N");
            m_registers.SetItemText(row, kValueColumn, "00000");
            m_registers.SetItemText(row, kRangeColumn, DataRegKindRange(0, FALSE));
        }
        m_registers.m_bEditEnabled = TRUE;
    }

    void FillOperands()
    {
        const char* operands[] = {"I01", "Q01", "M0A", "T03"};
        const char* comments[] = {"Start button pressed", "Motor on", "Cycle done", "Delay timer"};
        m_operands.InsertColumn(0, "No.", LVCFMT_LEFT, 50);
        m_operands.InsertColumn(1, "Operand", LVCFMT_LEFT, 80);
        m_operands.InsertColumn(2, "Comment", LVCFMT_LEFT, 90);
        for (int row = 0; row < 4; ++row) {
            m_operands.InsertItem(row, "");
            m_operands.SetItemText(row, 1, operands[row]);
            m_operands.SetItemText(row, 2, comments[row]);
        }
        m_operands.m_nPaintMode = 2;
    }

    void FillHits()
    {
        m_hits.InsertColumn(0, "", LVCFMT_LEFT, 60);
        m_hits.InsertColumn(1, "Cell", LVCFMT_LEFT, 100);
        m_hits.InsertColumn(2, "Operand", LVCFMT_LEFT, 140);
        for (int row = 0; row < kHitRows; ++row) {
            CString cell;
            cell.Format("Row %d", row + 1);
            m_hits.InsertItem(row, "");
            m_hits.SetItemText(row, 1, cell);
            m_hits.SetItemText(row, 2, row % 2 ? "M01" : "I02");
        }
        m_hits.m_MarkColors = {RGB(220, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
        m_hits.m_bDragSelect = TRUE;
    }

    // Reads row 0, the one register the steps edit. It is called after the drag in the other list,
    // since no step confirms the value editor with Enter.
    void NoteRegister()
    {
        Seen().kind = m_registers.GetItemText(0, kKindColumn);
        Seen().value = m_registers.GetItemText(0, kValueColumn);
        Seen().range = m_registers.GetItemText(0, kRangeColumn);
        for (int i = 0; i < 3; ++i)
            Seen().record[i] = m_registers.Record(0)[i + 1];
    }

    // The list is built on the first call and its steps keep that dialog's this pointer, so a
    // process may run only one such dialog.
    const std::vector<std::function<BOOL()>>& Steps()
    {
        static const std::vector<std::function<BOOL()>> steps = {
            [this] {
                const BOOL simulated = WxClickAndType(&m_masked, "1234");
                Seen().masked.push_back(m_masked.GetText());
                return simulated;
            },
            [this] {
                // From "12.34", Home and Right put the cursor before the 2. The 5 replaces it, the
                // cursor steps over the point, and the 6 replaces the 3, giving "15.64".
                const BOOL simulated = PressKeys({VK_HOME, VK_RIGHT, '5', '6'});
                Seen().masked.push_back(m_masked.GetText());
                return simulated;
            },
            [this] {
                // The point typed first fills the three empty places before it with zeros, so ".5"
                // becomes "000.5".
                const BOOL simulated = WxClickAndType(&m_pointFill, ".5");
                Seen().pointFill = m_pointFill.GetText();
                return simulated;
            },
            [this] { return WxClickAt(&m_registers, CellCenter(m_registers, 0, kKindColumn)); },
            [this] {
                // Without a combo there is nothing to click. The step still returns TRUE because
                // the input did not fail; the comboOpened and kind checks report it instead.
                CCellComboBox* combo = m_registers.m_pCombo;
                if (!combo)
                    return TRUE;
                CRect rect;
                combo->GetClientRect(&rect);
                // Eight pixels in from the right edge lies on the combo's drop-down arrow.
                return WxClickAt(combo, CPoint(rect.right - 8, 8));
            },
            [] { return PressKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}); },
            [this] { return WxClickAt(&m_registers, CellCenter(m_registers, 0, kValueColumn)); },
            [] { return PressKeys({'3'}); },
            [this] {
                // The drag runs from row 1 to row 4, and both end rows count: the test expects 1,
                // 2, 3, 4.
                const BOOL simulated = WxDragTo(&m_hits, CellCenter(m_hits, 1, 1), CellCenter(m_hits, 4, 1));
                NoteRegister();
                Seen().dragRows = m_hits.m_DragRows;
                return simulated;
            },
        };
        return steps;
    }

    // Index of the next step to run; once it equals the number of steps, the next tick ends the
    // dialog.
    int m_nStep = 0;
};

BEGIN_MESSAGE_MAP(CLadderControlsDialog, CDialog)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

}  // namespace

using LadderControlsSmokeTest = XvfbSmokeTest;

TEST_F(LadderControlsSmokeTest, ClicksKeysAndADragDriveTheLadderControls)
{
    const int exitCode = RunSmokeApp<CFixtureDialogApp<CLadderControlsDialog>>("smoke-ladder-controls",
        "LadderControlsSmoke", Seen().dialogResult);
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(seen.timedOut);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.allSimulated) << "input goes through the X server, as the user gives it";
    EXPECT_EQ(seen.masked, (std::vector<CString>{"12.34", "15.64"})) << "a digit before the point steps over it";
    EXPECT_EQ(seen.pointFill, CString("000.5"));
    EXPECT_TRUE(seen.comboOpened);
    EXPECT_EQ(seen.kind, CString("AQ"));
    EXPECT_EQ(seen.range, CString("01~04"));
    EXPECT_EQ(seen.value, CString("3"));
    // Kind 7 in the high half of the byte, as AQ is stored; the typed 3 follows in the next byte,
    // with the last one zero.
    EXPECT_EQ(seen.record[0], 0x70);
    EXPECT_EQ(seen.record[1], 3);
    EXPECT_EQ(seen.record[2], 0);
    EXPECT_EQ(seen.dragRows, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen.dialogResult, IDOK);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
