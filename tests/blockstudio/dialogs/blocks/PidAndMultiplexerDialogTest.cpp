// The PID and MX dialogs: positive parameters, numbers held to their
// families, wired inputs locking their values, and the option list.
#include "BlockDialogFixture.h"

#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/blocks/CPositiveEntry.h"

namespace {

// Both dialogs are run on a model with 30 PID and 250 MX numbers, and the tests type into controls
// and read back what stayed. The two Prepare overloads give a dialog valid starting values and
// mark number 01 as used by the block itself. Those starting values matter twice: they let OK
// pass, and they are the text that reappears after a refused entry. SetUp has to run first,
// because Prepare sets flags in the table it rebuilds.
class PidAndMultiplexerDialogTest : public BlockDialogFixture {
protected:
    void SetUp() override
    {
        BlockDialogFixture::SetUp();
        m_model.m_nPID = 30;
        m_model.m_nMX = 250;
        RebuildTable();
    }
    void Prepare(CPIDDlg& dialog)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strNumber = "01";
        // SV and PV may be 0, while the other four must be positive and therefore start at 1.
        dialog.m_strSV = dialog.m_strPV = "0";
        dialog.m_strTS = dialog.m_strKP = dialog.m_strTI = dialog.m_strTD = "1";
        Family(CResourceTable::FAMILY_PID).SetUsed(1, TRUE);
    }
    void Prepare(CMXDlg& dialog)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strNumber = "01";
        dialog.m_strV1 = dialog.m_strV2 = dialog.m_strV3 = dialog.m_strV4 = "0";
        Family(CResourceTable::FAMILY_MX).SetUsed(1, TRUE);
    }
};

TEST_F(PidAndMultiplexerDialogTest, PositiveParameters)
{
    // The range is 1 to 32767, and unlike the signed entry an empty text is refused. Leading zeros
    // do no harm: "00012" is taken as 12.
    struct Case {
        const char* text;
        bool taken;
    } const cases[] = {{"1", true}, {"32767", true}, {"0", false}, {"", false}, {"32768", false}, {"123456", false},
                       {"-1", false}, {"00012", true}};
    for (const Case& c : cases)
        EXPECT_EQ(CPositiveEntry::IsParameterText(c.text), c.taken) << c.text;
}

TEST_F(PidAndMultiplexerDialogTest, PidEditsCheckTheirValuesAndNumber)
{
    // Thirty PID numbers end at hexadecimal 1E, so "1F" (31) brings back "01". A refused "0" or
    // empty TS or KP returns to the prepared "1", while a lone "-" stays in PV as the start of a
    // negative number.
    struct Case {
        int id;
        const char* typed;
        const char* shown;
    } const cases[] = {
        {IDC_PID_TS, "0", "1"},         {IDC_PID_KP, "", "1"},          {IDC_PID_TI, "32767", "32767"},
        {IDC_PID_SV, "-32768", "-32768"}, {IDC_PID_PV, "-", "-"},       {IDC_BLOCK_NUMBER, "1E", "1E"},
        {IDC_BLOCK_NUMBER, "1F", "01"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps the previous text known: it is the prepared one, not
        // what an earlier case typed.
        CPIDDlg dialog;
        Prepare(dialog);
        CString shown;
        Run(dialog, [&](CDialog& dlg) {
            Type(dlg, c.id, c.typed);
            shown = Text(dlg, c.id);
        });
        EXPECT_EQ(shown, c.shown) << c.id << " " << c.typed;
    }
}

TEST_F(PidAndMultiplexerDialogTest, PidWiredInputAndOption)
{
    CPIDDlg dialog;
    Prepare(dialog);
    // The wired PV is disabled, yet its stored "12" must come through OK unchanged.
    dialog.m_bPVWired = TRUE;
    dialog.m_strPV = "12";
    bool pvEnabled = true, svEnabled = false;
    EXPECT_EQ(Run(dialog, [&](CDialog& dlg) {
                  pvEnabled = Enabled(dlg, IDC_PID_PV);
                  svEnabled = Enabled(dlg, IDC_PID_SV);
                  Choose(dlg, IDC_FB_OPTION, 1);
                  PressOK(dlg);
              }),
              IDOK);
    EXPECT_FALSE(pvEnabled);
    EXPECT_TRUE(svEnabled);
    EXPECT_EQ(dialog.m_strPV, "12");
    EXPECT_EQ(dialog.m_nOption, 1);
}

TEST_F(PidAndMultiplexerDialogTest, MultiplexerLocksOnlyTheWiredValue)
{
    CMXDlg dialog;
    Prepare(dialog);
    dialog.m_bV4Wired = TRUE;
    // Collecting the enabled controls in loop order lets one comparison prove both that V4 is
    // locked and that the other three are not.
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& dlg) {
        for (int id : {IDC_FB_V1, IDC_FB_V2, IDC_FB_V3, IDC_MX_V4})
            if (Enabled(dlg, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_FB_V1, IDC_FB_V2, IDC_FB_V3}));
}

TEST_F(PidAndMultiplexerDialogTest, MultiplexerRefusesAnotherBlocksNumber)
{
    // Number 3 belongs to another block, while Prepare marks number 1 as this dialog's own. The
    // typed "03" is therefore a valid number that only OK refuses.
    Family(CResourceTable::FAMILY_MX).SetUsed(3, TRUE);
    CMXDlg dialog;
    Prepare(dialog);
    bool open = false;
    Run(dialog, [&](CDialog& dlg) {
        Type(dlg, IDC_BLOCK_NUMBER, "03");
        PressOK(dlg);
        // ContinueModal has to be asked inside the callback; it stays true when OK was refused and
        // the modal loop goes on.
        open = dlg.ContinueModal();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_messages, std::vector<CString>{"MX 03 is used by another block!"});
}

TEST_F(PidAndMultiplexerDialogTest, WhileRunningOptionAndValuesAreLocked)
{
    CMXDlg dialog;
    Prepare(dialog);
    // With editing off, even the number and the option are locked; the current value and the label
    // remain open.
    dialog.m_bEditable = 0;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& dlg) {
        for (int id : {IDC_BLOCK_NUMBER, IDC_FB_OPTION, IDC_FB_V1, IDC_MX_V4, IDC_FB_CURRENT, IDC_FB_LABEL})
            if (Enabled(dlg, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_FB_CURRENT, IDC_FB_LABEL}));
}

} // namespace
