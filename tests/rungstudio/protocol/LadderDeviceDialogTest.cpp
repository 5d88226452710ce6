// The ladder editor's options and display language dialogs from the view's
// commands, with the relay in ladder edit mode.
#include "LadderLinkFixture.h"

#include "dialogs/link/CLadderModuleLanguageDlg.h"
#include "dialogs/link/CLadderOptionMaskDlg.h"
#include "link/CRelayTransaction.h"
#include "ui/controls/CComboBox.h"

#include <string>
#include <vector>

using Payloads = std::vector<std::string>;

// Runs the view's commands against scripted dialogs and checks the view's fields and the payloads
// at the relay. A handler has to be registered before its command, since the command runs the
// dialog to its end before it returns.
class LadderDeviceDialogs : public LadderLinkTest {
protected:
    Transport LinkTransport() const override { return Transport::Pty; }

    // Runs the language command with the given button (and list entry)
    // chosen; the payloads the relay received meanwhile.
    Payloads ChooseLanguage(int button, int entry = 0)
    {
        m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
            dialog.CheckRadioButton(kFirstButton, kFirstButton + 8, kFirstButton + button);
            static_cast<CComboBox*>(dialog.GetDlgItem(CLadderModuleLanguageDlg::CHARACTER_SET_LIST))->SetCurSel(entry);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        // The relay still holds the requests of earlier calls in the same test, so this count
        // marks where the command's own payloads start.
        const size_t before = m_relay.Requests().size();
        m_view->OnModuleLanguage();
        Payloads sent = RequestPayloads();
        return Payloads(sent.begin() + long(before), sent.end());
    }

    static constexpr int kFirstButton = CModuleLanguageDlg::FIRST_LANGUAGE_BUTTON;
};

// Page n has bit n of the mask and bit 0 belongs to no page: page 1 alone gives 2, pages 1 to 13
// give 0x3FFE.
TEST_F(LadderDeviceDialogs, OptionsSetABitForEachPageHidden)
{
    const struct {
        std::vector<int> cleared; // boxes left clear, pages 1-13
        int mask;
    } cases[] = { { {}, 0 }, { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }, 0x3FFE }, { { 1 }, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // With each page bit set the dialog must open with its boxes clear. Bits 0 and 14 belong
        // to no page and must be gone from the mask after OK.
        m_view->m_nOptionMask = 0x7FFF;
        BOOL openedAllClear = TRUE;
        m_backend.OnDialog(CLadderOptionMaskDlg::IDD, [&](CDialog& dialog) {
            for (int page = 1; page <= 13; ++page) {
                const int box = COptionMaskDlg::FIRST_BOX + page - 1;
                openedAllClear = openedAllClear && dialog.IsDlgButtonChecked(box) == BST_UNCHECKED;
                const BOOL clear = std::find(c.cleared.begin(), c.cleared.end(), page) != c.cleared.end();
                dialog.CheckDlgButton(box, clear ? BST_UNCHECKED : BST_CHECKED);
            }
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_view->OnOptionMask();
        EXPECT_TRUE(openedAllClear);
        EXPECT_EQ(m_view->m_nOptionMask, c.mask);
    }
}

TEST_F(LadderDeviceDialogs, LanguageOpensOnTheViewsCodeAndKeepsTheChoiceUnlinked)
{
    // SetUp leaves the view linked; clearing the flag makes the command store the choice without
    // sending it.
    m_view->m_bLinked = FALSE;
    m_view->m_nPanelLanguage = 12;
    m_view->m_nPanelGlyphSet = 3;
    int opened = -1;
    int entries = 0;
    m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
        for (int button = 0; button < 9; ++button)
            if (dialog.IsDlgButtonChecked(kFirstButton + button) == BST_CHECKED)
                opened = button;
        auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(CLadderModuleLanguageDlg::CHARACTER_SET_LIST));
        entries = list->GetCount();
        list->SetCurSel(2);
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    m_doc->SetModifiedFlag(FALSE);
    m_view->OnModuleLanguage();
    // Code 12 opens on button 8. The handler leaves that button checked, yet OK stores 11, the
    // code this button writes, with the list entry as the glyph set.
    EXPECT_EQ(opened, 8);
    EXPECT_EQ(entries, 7);
    EXPECT_EQ(m_view->m_nPanelLanguage, 11);
    EXPECT_EQ(m_view->m_nPanelGlyphSet, 2);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(m_relay.Requests().empty());
}

// Older firmware is sent 0 for the languages it does not know, and no
// display values frame; 3.2 takes every language, with that frame.
TEST_F(LadderDeviceDialogs, LinkedRelayIsSentWhatItsFirmwareKnows)
{
    m_view->m_nEditionFlag = 1;
    m_view->m_nSettingChoice = 5;
    // SW carries the language as one hexadecimal digit, which is the button index plus one for
    // buttons 2 and 7, but B for button 8. SWU gives language and list entry two digits each, so
    // button 8 with entry 2 starts with 0B02. On firmware 3.0 button 7 is sent as 8 when the brand
    // is set and as 0 when it is empty.
    const struct {
        float firmware;
        const char* brand;
        int button;
        int entry;
        Payloads sent;
    } cases[] = {
        { 3.0f, "", 7, 0, { "SR", "SW000000" } },
        { 3.0f, "Pravo", 7, 0, { "SR", "SW800000" } },
        { 3.0f, "", 8, 2, { "SR", "SW000000" } },
        { 3.0f, "", 2, 0, { "SR", "SW300000" } },
        { 3.2f, "", 7, 1, { "SR", "SW800000", "SWU080110050000" } },
        { 3.2f, "", 8, 2, { "SR", "SWB00000", "SWU0B0210050000" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << " " << c.brand << " " << c.button);
        m_view->m_fFirmwareVersion = c.firmware;
        m_view->m_strRelayBrand = c.brand;
        EXPECT_EQ(ChooseLanguage(c.button, c.entry), c.sent);
    }
}

TEST_F(LadderDeviceDialogs, AFailedWriteKeepsTheDialogOpen)
{
    // One refusal for each attempt, so no retry of SW gets through and the write fails for good.
    m_relay.InjectFault("SW", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    BOOL stayedOpen = FALSE;
    m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
        dialog.CheckRadioButton(kFirstButton, kFirstButton + 8, kFirstButton + 2);
        CHeadlessBackend::ClickButton(&dialog, IDOK);
        // ContinueModal tells whether OK has ended the dialog. Cancel is still needed afterwards,
        // or nothing would end the modal loop.
        stayedOpen = dialog.ContinueModal();
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    m_doc->SetModifiedFlag(FALSE);
    m_view->OnModuleLanguage();
    EXPECT_TRUE(stayedOpen);
    // The document stays unmodified although the view already holds the new code.
    EXPECT_FALSE(m_doc->IsModified());
    // The view keeps the new language.
    EXPECT_EQ(m_view->m_nPanelLanguage, 3);
    EXPECT_EQ(m_messages, std::vector<CString> { Text(61578).c_str() });
}
