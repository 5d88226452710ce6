// A block placed through its dialog keeps every field the dialog showed
// when OK was pressed, in the diagram and in the saved program.
#include "PlacingFixture.h"

#include "app/AppGlobals.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/function/CBLDlg.h"
#include "fbd_analog_dialog_ids.h"
#include "fbd_app_ids.h"
#include "fbd_block_dialog_ids.h"

#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <functional>
#include <string>

namespace {

using R = CResourceTable;

// What the user does in a dialog: a text typed over an edit's whole text,
// or an entry picked from a list.
struct Step {
    // Id of the control inside the dialog, looked up with GetDlgItem when the step runs.
    int control;
    const char* typed;   // nullptr: pick entry `pick` of the list
    // Zero-based list index handed to SetCurSel. It is read only when `typed` is null, so rows
    // that type a text write 0 here.
    int pick;
};

// One row of the table: which tool to arm, which dialog to expect, what to enter there and what
// must come out. The check runs twice, first on the block just placed and then on the block of the
// same name in the reopened program.
struct Case {
    const char* kind;
    UINT command;
    // The answer is installed for this template id alone, so it has to be the dialog that the
    // row's command opens.
    UINT dialog;
    // Index of the operand family the block draws its number from; -1 marks a block without one,
    // for which no numbers are prepared.
    int family;
    // Run in the order written. The second ramp row relies on this to choose its mode before it
    // types the values.
    std::vector<Step> steps;
    // `saved`: read back from the file, which keeps no run-time values of
    // timers, counters and comparators.
    std::function<void(const CItemBase&, bool saved)> check;
};

// Enters a text by way of the keyboard instead of setting the dialog's member, so the path from
// control to block is tested too. A missing control ends only this helper: the failure is recorded
// and the remaining steps still run.
void TypeOver(CDialog& dialog, int control, const char* text)
{
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(control));
    ASSERT_NE(edit, nullptr) << "control " << control;
    edit->SetFocus();
    // 0 to -1 selects the whole text, so the first typed character replaces it. Without this,
    // "12.34" would be added to the value the dialog opened with.
    edit->SetSel(0, -1);
    CHeadlessBackend::TypeText(edit, text);
}

// Chooses a list entry the way a user's click would, including the notice the dialog gets from it.
void Pick(CDialog& dialog, int control, int entry)
{
    auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(control));
    ASSERT_NE(list, nullptr) << "control " << control;
    list->SetCurSel(entry);
    // SetCurSel changes the selection without telling the parent, so the notification is sent by
    // hand: control id in the low word, CBN_SELCHANGE in the high word, the list's window in the
    // other parameter. A dialog that reacts to the choice would otherwise miss it.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
}

// The cast is unchecked. Each row must name the class that its own command creates.
template <class Block>
const Block& As(const CItemBase& block)
{
    return static_cast<const Block&>(block);
}

// Builds the table. The rows end up as blocks of one diagram, so a kind that occurs twice, such as
// the data register, takes two numbers of its family. The typed texts are literals, which keeps
// the pointers valid however often a step is copied.
std::vector<Case> Cases()
{
    return {
        {"timer", ID_TOOL_TIMER, IDD_BLOCK_TIMER, R::FAMILY_TIMER,
         {{IDC_BLOCK_LABEL, "pump", 0}, {IDC_TIMER_PRESET1, "12.34", 0}, {IDC_TIMER_CURRENT1, "5", 0}},
         [](const CItemBase& b, bool saved) {
             EXPECT_EQ(b.m_strLabel, "pump");
             // 12.34 has no exact binary form, so the comparison allows the few last-place units
             // of EXPECT_FLOAT_EQ.
             EXPECT_FLOAT_EQ(As<CTimer>(b).m_fPreset1, 12.34f);
             if (!saved) {
                 EXPECT_FLOAT_EQ(As<CTimer>(b).m_fCurrent1, 5.0f);
             }
         }},
        {"counter", ID_TOOL_COUNTER, IDD_BLOCK_COUNTER, R::FAMILY_COUNTER,
         {{IDC_BLOCK_LABEL, "parts", 0}, {IDC_COUNTER_PRESET, "321", 0}, {IDC_COUNTER_CURRENT, "17", 0}},
         [](const CItemBase& b, bool saved) {
             EXPECT_EQ(b.m_strLabel, "parts");
             EXPECT_EQ(As<CCounter>(b).m_nPreset, 321);
             if (!saved) {
                 EXPECT_EQ(As<CCounter>(b).m_nCurrent, 17);
             }
         }},
        {"clock", ID_TOOL_RTC, IDD_BLOCK_RTC, R::FAMILY_RTC,
         {{IDC_BLOCK_LABEL, "night", 0}, {IDC_RTC_ON_WEEKDAY, nullptr, 1}, {IDC_RTC_OFF_WEEKDAY, nullptr, 5},
          {IDC_RTC_ON_HOUR, "07", 0}, {IDC_RTC_ON_MINUTE, "30", 0}, {IDC_RTC_OFF_HOUR, "18", 0},
          {IDC_RTC_OFF_MINUTE, "45", 0}},
         [](const CItemBase& b, bool) {
             const auto& clock = As<CRTC>(b);
             EXPECT_EQ(b.m_strLabel, "night");
             // The weekday is stored as the list index itself: entry 1 gives 1, entry 5 gives 5.
             // The MODBUS function further down is stored differently.
             EXPECT_EQ(clock.m_nOnWeekday, 1);
             EXPECT_EQ(clock.m_nOffWeekday, 5);
             // "07" is read as plain 7; the leading zero has no effect.
             EXPECT_EQ(clock.m_nOnHour, 7);
             EXPECT_EQ(clock.m_nOnMinute, 30);
             EXPECT_EQ(clock.m_nOffHour, 18);
             EXPECT_EQ(clock.m_nOffMinute, 45);
         }},
        {"comparator", ID_TOOL_ACOMPARE, IDD_BLOCK_COMPARE, R::FAMILY_COMPARE,
         {{IDC_BLOCK_LABEL, "level", 0}, {IDC_COMPARE_VALUE_A, "1.50", 0}, {IDC_COMPARE_REFERENCE, "2.25", 0},
          {IDC_COMPARE_SETTING, "3", 0}, {IDC_COMPARE_CURRENT_A, "0.5", 0}},
         [](const CItemBase& b, bool saved) {
             const auto& comparator = As<CAnalogCompare>(b);
             EXPECT_EQ(b.m_strLabel, "level");
             EXPECT_FLOAT_EQ(comparator.m_fAxValue, 1.5f);
             EXPECT_FLOAT_EQ(comparator.m_fReference, 2.25f);
             EXPECT_EQ(comparator.m_nFlag, 3);
             if (!saved) {
                 EXPECT_FLOAT_EQ(comparator.m_fCurrent1, 0.5f);
             }
         }},
        {"data register", ID_TOOL_DR, IDD_BLOCK_DR, R::FAMILY_DR,
         {{IDC_FB_LABEL, "store", 0}, {IDC_DR_VALUE, "1234", 0}, {IDC_FB_CURRENT, "77", 0}},
         [](const CItemBase& b, bool) {
             EXPECT_EQ(b.m_strLabel, "store");
             EXPECT_EQ(As<CDR>(b).m_nPreset, 1234);
             // Checked without regard to `saved`: unlike the current values of timers and
             // counters, the register's current value is kept in the file.
             EXPECT_EQ(As<CDR>(b).m_nCurrent, 77);
         }},
        {"data register, its set value signed", ID_TOOL_DR, IDD_BLOCK_DR, R::FAMILY_DR,
         {{IDC_DR_VALUE, "-1234", 0}},
         [](const CItemBase& b, bool) { EXPECT_EQ(As<CDR>(b).m_nPreset, -1234); }},
        {"add and subtract", ID_TOOL_AS, IDD_BLOCK_AS, R::FAMILY_AS,
         {{IDC_FB_LABEL, "sum", 0}, {IDC_FB_V1, "10", 0}, {IDC_FB_V2, "20", 0}, {IDC_FB_V3, "-30", 0},
          {IDC_FB_CURRENT, "6", 0}},
         [](const CItemBase& b, bool) {
             const auto& block = As<CArithmeticBlock>(b);
             EXPECT_EQ(b.m_strLabel, "sum");
             EXPECT_EQ(block.m_nV1, 10);
             EXPECT_EQ(block.m_nV2, 20);
             // The minus sign has to survive both the dialog and the file; the test switches
             // signed values on for this.
             EXPECT_EQ(block.m_nV3, -30);
             EXPECT_EQ(block.m_nResult, 6);
         }},
        {"multiply and divide", ID_TOOL_MD, IDD_BLOCK_MD, R::FAMILY_MD,
         {{IDC_FB_LABEL, "scale", 0}, {IDC_FB_V1, "3", 0}, {IDC_FB_V2, "7", 0}, {IDC_FB_V3, "2", 0},
          {IDC_FB_CURRENT, "10", 0}},
         [](const CItemBase& b, bool) {
             const auto& block = As<CArithmeticBlock>(b);
             EXPECT_EQ(b.m_strLabel, "scale");
             EXPECT_EQ(block.m_nV1, 3);
             EXPECT_EQ(block.m_nV2, 7);
             EXPECT_EQ(block.m_nV3, 2);
             EXPECT_EQ(block.m_nResult, 10);
         }},
        {"PID", ID_TOOL_PID, IDD_BLOCK_PID, R::FAMILY_PID,
         {{IDC_FB_LABEL, "heat", 0}, {IDC_PID_SV, "100", 0}, {IDC_PID_PV, "50", 0}, {IDC_PID_TS, "2", 0},
          {IDC_PID_KP, "3", 0}, {IDC_PID_TI, "4", 0}, {IDC_PID_TD, "5", 0}, {IDC_FB_OPTION, nullptr, 1},
          {IDC_FB_CURRENT, "9", 0}},
         [](const CItemBase& b, bool) {
             // All eight numbers of this row differ, so two fields exchanged on the way from
             // dialog to block or file cannot go unnoticed.
             const auto& pid = As<CPID>(b);
             EXPECT_EQ(b.m_strLabel, "heat");
             EXPECT_EQ(pid.m_nSetValue, 100);
             EXPECT_EQ(pid.m_nProcessValue, 50);
             EXPECT_EQ(pid.m_nSampleTime, 2);
             EXPECT_EQ(pid.m_nGain, 3);
             EXPECT_EQ(pid.m_nIntegralTime, 4);
             EXPECT_EQ(pid.m_nDerivativeTime, 5);
             EXPECT_EQ(pid.m_nOption, 1);
             EXPECT_EQ(pid.m_nOutput, 9);
         }},
        {"multiplexer", ID_TOOL_MX, IDD_BLOCK_MX, R::FAMILY_MX,
         {{IDC_FB_LABEL, "pick", 0}, {IDC_FB_V1, "1", 0}, {IDC_FB_V2, "2", 0}, {IDC_FB_V3, "3", 0},
          {IDC_MX_V4, "4", 0}, {IDC_FB_OPTION, nullptr, 1}, {IDC_FB_CURRENT, "8", 0}},
         [](const CItemBase& b, bool) {
             const auto& mux = As<CMX>(b);
             EXPECT_EQ(b.m_strLabel, "pick");
             EXPECT_EQ(mux.m_nPreset1, 1);
             EXPECT_EQ(mux.m_nPreset2, 2);
             EXPECT_EQ(mux.m_nPreset3, 3);
             EXPECT_EQ(mux.m_nPreset4, 4);
             EXPECT_EQ(mux.m_nMode, 1);
             EXPECT_EQ(mux.m_nCurrent, 8);
         }},
        {"ramp, mode 1", ID_TOOL_AR, IDD_BLOCK_AR, R::FAMILY_AR,
         {{IDC_FB_LABEL, "soft", 0}, {IDC_AR_PARAM1, "500", 0}, {IDC_AR_PARAM2, "-20", 0}, {IDC_AR_PARAM3, "30", 0},
          {IDC_AR_PARAM4, "900", 0}, {IDC_AR_PARAM5, "40", 0}, {IDC_AR_FACTOR, "1.25", 0},
          {IDC_AR_PARAM7, "-15", 0}, {IDC_FB_OPTION, nullptr, 1}, {IDC_FB_CURRENT, "3", 0}},
         [](const CItemBase& b, bool) {
             const auto& ramp = As<CAR>(b);
             EXPECT_EQ(b.m_strLabel, "soft");
             // No step of this row touches the mode list, so this is the mode the dialog opens
             // with.
             EXPECT_EQ(ramp.m_nMode, 1);
             EXPECT_EQ(ramp.m_nLevel1, 500);
             EXPECT_EQ(ramp.m_nLevel2, -20);
             EXPECT_EQ(ramp.m_nLevel3, 30);
             EXPECT_EQ(ramp.m_nLevel4, 900);
             EXPECT_EQ(ramp.m_nRate, 40);
             EXPECT_FLOAT_EQ(ramp.m_fGain, 1.25f);
             EXPECT_EQ(ramp.m_nOffset, -15);
             EXPECT_EQ(ramp.m_nOption, 1);
             EXPECT_EQ(ramp.m_nOutput, 3);
         }},
        {"ramp, mode 2", ID_TOOL_AR, IDD_BLOCK_AR, R::FAMILY_AR,
         {{IDC_AR_MODE, nullptr, 1}, {IDC_AR_PARAM1, "100", 0}, {IDC_AR_PARAM4, "2000", 0},
          {IDC_AR_PARAM5, "3000", 0}, {IDC_AR_TIME, "0025.5", 0}},
         [](const CItemBase& b, bool) {
             const auto& ramp = As<CAR>(b);
             // The mode is the list index plus one: entry 1 was picked, mode 2 is stored.
             EXPECT_EQ(ramp.m_nMode, 2);
             EXPECT_EQ(ramp.m_nLevel1, 100);
             EXPECT_EQ(ramp.m_nLevel4, 2000);
             EXPECT_EQ(ramp.m_nRate, 3000);
             // In this mode the block keeps the typed time in the member that holds the factor in
             // mode 1. "0025.5" is stored as 25.5.
             EXPECT_FLOAT_EQ(ramp.m_fGain, 25.5f);
         }},
        {"MODBUS", ID_TOOL_MU, IDD_BLOCK_MU, R::FAMILY_MU,
         {{IDC_BLOCK_LABEL, "meter", 0}, {IDC_MU_STATION, "1A", 0}, {IDC_MU_FUNCTION, nullptr, 2},
          {IDC_MU_DATA, "BEEF", 0}},
         [](const CItemBase& b, bool) {
             const auto& modbus = As<CMU>(b);
             EXPECT_EQ(b.m_strLabel, "meter");
             // The station is typed in hexadecimal: "1A" is 1 * 16 + 10 = 26.
             EXPECT_EQ(modbus.m_nSlaveId, 0x1A);
             // Function codes are counted from 1 while the list counts from 0, so entry 2 becomes
             // 3.
             EXPECT_EQ(modbus.m_nFunction, 3);
             // Hexadecimal as well, and above 0x7FFF: the value must come back as 48879 and not as
             // a negative 16-bit number.
             EXPECT_EQ(modbus.m_nOperandConst, 0xBEEF);
         }},
        {"truth table", ID_TOOL_BL, IDD_BLOCK_BL, -1, {{IDC_BLOCK_LABEL, "odd", 0}},
         [](const CItemBase& b, bool) { EXPECT_EQ(b.m_strLabel, "odd"); }},
    };
}

class PlacingDialogFieldsTest : public PlacingFixture {
protected:
    // Gives the family numbers to place with, whatever the model holds.
    void MakeRoom(int familyIndex)
    {
        // The truth table passes -1, which must not reach Family() as an index.
        if (familyIndex < 0)
            return;
        COperandFamily& family = Family(familyIndex);
        // A family that is already large enough keeps its marks, so numbers taken by earlier rows
        // stay taken. A smaller one is replaced by four free numbers.
        if (family.GetSize() < 4)
            family.m_used.assign(4, 0);
        // Set anew before each placing, also for the second data register and the second ramp.
        family.m_nFree = 4;
    }

    // Runs the case's steps in its dialog when it opens, then presses OK.
    void AnswerBySteps(const Case& c)
    {
        // The answer runs later, when the dialog opens, so it holds its own copy of the steps and
        // does not depend on the caller's case.
        const std::vector<Step> steps = c.steps;
        m_backend.OnDialog(c.dialog, [steps](CDialog& dialog) {
            for (const Step& step : steps) {
                if (step.typed)
                    TypeOver(dialog, step.control, step.typed);
                else
                    Pick(dialog, step.control, step.pick);
            }
            // A click on the button runs the dialog's own OK handling, which reads and checks the
            // controls. Calling EndDialog here, as AnswerOk does, would pass that by.
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
};

// All rows are placed into one program, which is then saved and reopened once. This also shows
// that the blocks do not disturb each other's data in the file.
TEST_F(PlacingDialogFieldsTest, EveryFieldTypedInAPlacingDialogIsStoredAndSaved)
{
    const std::vector<Case> cases = Cases();
    // The relay takes signed register values (Set ID's setting 6).
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1;
    // names[i] belongs to cases[i]. The two stay in step because a failed placing leaves the test
    // at once.
    std::vector<CString> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MakeRoom(c.family);
        AnswerBySteps(c);
        // Counted before placing, so that the check below proves this row opened exactly one
        // dialog.
        const size_t shown = m_backend.GetShownDialogs().size();
        // The blocks stand one below the other, 150 apart: y is 100 for the first, 250 for the
        // second and 2050 for the fourteenth.
        ASSERT_TRUE(Place(c.command, 100, 100 + 150 * int(names.size())));
        ASSERT_EQ(m_backend.GetShownDialogs().size(), shown + 1);
        // A message here would mean that the dialog or the placing objected to a value. The text
        // is fetched only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
        c.check(*LastBlock(), false);
        names.push_back(LastBlock()->m_strName);
    }

    const CString path = m_strDir + "/placed.tbk";
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    // The cast lets a null result through, which the next line catches.
    auto* reopened = static_cast<CTamblePCDoc*>(g_pDocTemplate->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    CTamblePCView* view = reopened->GetFirstProgramView();
    ASSERT_NE(view, nullptr);
    // The first program is still open. Were its view returned, the checks below would read the
    // blocks in memory and prove nothing about the file.
    ASSERT_NE(view, m_view);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string("saved ") + cases[i].kind);
        // Looked up by name, so the check does not depend on the order of the blocks in the
        // reopened program.
        const CItemBase* block = view->m_Items.FindByName(names[i]);
        ASSERT_NE(block, nullptr);
        cases[i].check(*block, true);
    }
}

}  // namespace
