// The Ai, AQ and V block dialogs: the values of the chosen channel they
// show, the checks while typing, and what OK hands back or stores.
#include "blockstudio/dialogs/blocks/BlockDialogFixture.h"

#include "diagram/CProgramDiagram.h"
#include "dialogs/analog/CAQDlg.h"
#include "dialogs/analog/CAinputDlg.h"
#include "dialogs/analog/CVDlg.h"

#include "fbd_block_dialog_ids.h"

#include <cstring>

namespace {

// Runs the three analog block dialogs with a scripted user and compares what they show and what
// they leave behind. Each test fills a dialog's members, marks its operand as used in the
// allocation table, and runs it modally while a lambda types, chooses and reads texts. The texts
// are copied out during the run and checked after it, together with the dialog's members or the
// diagram. Channel names count from one and the arrays from zero, so AQ02 is entry 1.
class AnalogBlockDialogTest : public BlockDialogFixture {
protected:
    void SetUp() override
    {
        BlockDialogFixture::SetUp();
        m_model.m_nAnalogInput = 8;
        m_model.m_nAQ = 4;
        // The table is sized from the model, so it must be built again once the analog counts are
        // set. This also replaces the table object, which is why Prepare takes its pointer only
        // afterwards.
        RebuildTable();
    }
    // Marks the operand as used, as it is for a block already in the diagram. The number is read
    // from the last two characters, which works for prefixes of either length: "AQ02" gives 2 and
    // "V03" gives 3.
    void Prepare(COperandDlg& dialog, const char* name)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strName = name;
        Family(dialog.GetTemplateID() == CAQDlg::IDD ? CResourceTable::FAMILY_AQ
               : dialog.GetTemplateID() == CVDlg::IDD ? CResourceTable::FAMILY_V
                                                       : CResourceTable::FAMILY_AI)
            .SetUsed(std::atoi(name + std::strlen(name) - 2), TRUE);
    }
    // An AQ dialog for AQ02 in the mode with the raw value.
    void PrepareAq(CAQDlg& dialog, int mode, int value)
    {
        Prepare(dialog, "AQ02");
        dialog.m_anMode[1] = mode;
        dialog.m_anValue[1] = value;
        // The value is held twice, as the dialog's current value and in the channel's array entry,
        // and both must agree at the start.
        dialog.m_nValue = value;
    }

    CProgramDiagram m_diagram;
};

TEST_F(AnalogBlockDialogTest, AnalogInputShowsItsValueAndRegistersAndHandsBackTheTypedValue)
{
    CAinputDlg dialog;
    Prepare(dialog, "Ai05");
    dialog.m_fValue = 2.5f;
    CString value, info, infoAfterChoice;
    EXPECT_EQ(Run(dialog,
                  [&](CDialog& shown) {
                      value = Text(shown, IDC_AINPUT_VALUE);
                      info = Text(shown, IDC_AINPUT_INFO);
                      // The first info text is read before this choice, since choosing a channel
                      // rewrites it. Register numbers are hexadecimal: Ai01 is at DRE8 and Ai05,
                      // four further on, at DREC.
                      Choose(shown, IDC_OPERAND_LIST, 0);   // Ai01
                      infoAfterChoice = Text(shown, IDC_AINPUT_INFO);
                      Type(shown, IDC_AINPUT_VALUE, "3.20");
                      PressOK(shown);
                  }),
              IDOK);
    EXPECT_EQ(value, "2.50");
    EXPECT_EQ(info, "Ai05 value: DREC\r\nAi05 on the expansion unit: DRE4");
    EXPECT_EQ(infoAfterChoice, "Ai01 value: DRE8");
    EXPECT_EQ(dialog.m_strName, "Ai01");
    EXPECT_FLOAT_EQ(dialog.m_fValue, 3.2f);
}

TEST_F(AnalogBlockDialogTest, OutputValueStaysInTheRangeOfItsMode)
{
    CAQDlg dialog;
    PrepareAq(dialog, 1, 1000);
    CString afterRefusal, info;
    Run(dialog, [&](CDialog& shown) {
        // Mode 1 ends at 2047, so 3000 is refused and the edit returns to 1000, the last accepted
        // value. The limit itself is accepted.
        Type(shown, IDC_AQ_VALUE, "3000");
        afterRefusal = Text(shown, IDC_AQ_VALUE);
        Type(shown, IDC_AQ_VALUE, "2047");
        info = Text(shown, IDC_AQ_INFO);
        PressOK(shown);
    });
    EXPECT_EQ(afterRefusal, "1000");
    EXPECT_EQ(info, "Current output 0-20mA (0-2047)   DRD5 value:05.00");
    EXPECT_EQ(dialog.m_nValue, 2047);
    EXPECT_EQ(dialog.m_anValue[1], 2047);
    EXPECT_EQ(dialog.m_anMode[1], 1);
}

TEST_F(AnalogBlockDialogTest, SwitchingToACurrentModeCutsTheValueAndOkStoresOnlyItsChannel)
{
    CAQDlg dialog;
    PrepareAq(dialog, 0, 2500);
    // A value on another channel, to show that OK writes back entry 1 alone.
    dialog.m_anValue[3] = 77;
    CString value, info;
    Run(dialog, [&](CDialog& shown) {
        // 2500 is valid in mode 0, which reaches 4095, but not in mode 1, so the choice itself
        // must lower the value to 2047 and refresh the scaled text.
        Choose(shown, IDC_AQ_MODE, 1);
        value = Text(shown, IDC_AQ_VALUE);
        info = Text(shown, IDC_AQ_INFO);
        PressOK(shown);
    });
    EXPECT_EQ(value, "2047");
    EXPECT_EQ(info, "Current output 0-20mA (0-2047)   DRD5 value:05.00");
    EXPECT_EQ(dialog.m_anMode[1], 1);
    EXPECT_EQ(dialog.m_anValue[1], 2047);
    EXPECT_EQ(dialog.m_anValue[3], 77);
    EXPECT_EQ(dialog.m_anMode[0], 0);
}

TEST_F(AnalogBlockDialogTest, AValueFedByAWireCannotBeTyped)
{
    CAQDlg dialog;
    PrepareAq(dialog, 0, 100);
    dialog.m_bValueLocked = 1;
    // Starts as true, so that the check below can pass only if the steps ran and found the edit
    // disabled.
    bool enabled = true;
    CString info;
    Run(dialog, [&](CDialog& shown) {
        enabled = Enabled(shown, IDC_AQ_VALUE);
        info = Text(shown, IDC_AQ_INFO);
    });
    EXPECT_FALSE(enabled);
    // The scaled text is still shown for a locked value: 100 * 10 / 4095 is 0.244, shown as 00.24.
    EXPECT_EQ(info, "Voltage output 0-10V (0-4095)   DRD5 value:00.24");
}

TEST_F(AnalogBlockDialogTest, VShowsGainTimesInputPlusOffsetAndOkStoresTheChannel)
{
    // Entry 2 is channel 3, and the result is 10 * 1.20 - 5 = 7.00. The sign flag is 0 for minus
    // and is stored beside the offset, which is itself negative.
    m_diagram.m_nAnalogGain[2] = 10;
    m_diagram.m_nAnalogOffset[2] = -5;
    m_diagram.m_nAnalogSign[2] = 0;
    m_diagram.m_fAnalogIn[2] = 1.20f;
    CVDlg dialog;
    Prepare(dialog, "V03");
    // The dialog reads its channel from this diagram and OK stores into it, so the pointer must be
    // set before the run.
    dialog.m_pDiagram = &m_diagram;
    CString result, source, gain, offset, value;
    Run(dialog, [&](CDialog& shown) {
        result = Text(shown, IDC_V_RESULT);
        source = Text(shown, IDC_V_SOURCE);
        gain = Text(shown, IDC_V_GAIN);
        offset = Text(shown, IDC_V_OFFSET);
        value = Text(shown, IDC_V_VALUE);
        PressOK(shown);
    });
    EXPECT_EQ(result, "7.00");
    EXPECT_EQ(source, "Ai03");
    EXPECT_EQ(gain, "10");
    EXPECT_EQ(offset, "-5");
    EXPECT_EQ(value, "1.20");
    EXPECT_EQ(m_diagram.m_nAnalogOffset[2], -5);
    EXPECT_EQ(m_diagram.m_nAnalogSign[2], 0);
    EXPECT_FLOAT_EQ(m_diagram.m_fVValue[2], 7.0f);
}

TEST_F(AnalogBlockDialogTest, VGainAndOffsetRevertWhenOutOfRange)
{
    m_diagram.m_nAnalogGain[0] = 12;
    m_diagram.m_nAnalogSign[0] = 1;
    m_diagram.m_nAnalogOffset[0] = 3;
    CVDlg dialog;
    Prepare(dialog, "V01");
    dialog.m_pDiagram = &m_diagram;
    std::vector<CString> seen;
    Run(dialog, [&](CDialog& shown) {
        // Each refused text puts back the stored value, 12 for the gain and +3 for the offset, so
        // seen holds two gains followed by three offsets.
        for (const char* gain : {"1000", "-1"}) {
            Type(shown, IDC_V_GAIN, gain);
            seen.push_back(Text(shown, IDC_V_GAIN));
        }
        for (const char* offset : {"0x", "+51", "60"}) {
            Type(shown, IDC_V_OFFSET, offset);
            seen.push_back(Text(shown, IDC_V_OFFSET));
        }
        // Valid texts after the refusals show that the edits still accept input and that OK stores
        // what was typed last.
        Type(shown, IDC_V_GAIN, "7");
        Type(shown, IDC_V_OFFSET, "+50");
        PressOK(shown);
    });
    EXPECT_EQ(seen, (std::vector<CString>{"12", "12", "+3", "+3", "+3"}));
    EXPECT_EQ(m_diagram.m_nAnalogGain[0], 7);
    EXPECT_EQ(m_diagram.m_nAnalogOffset[0], 50);
    EXPECT_EQ(m_diagram.m_nAnalogSign[0], 1);
}

}  // namespace
