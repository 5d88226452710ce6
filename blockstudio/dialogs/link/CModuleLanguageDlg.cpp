/*
 * Turns the dialog's radio and combo into one language code and a character set index. OnOK stores
 * both in the view before anything is sent, since SendDisplayValues reads the character set from
 * there. SendToRelay then reads the relay's system settings, writes them back with the new
 * language and sends the display values; each step runs only if the one before succeeded.
 */
#include "dialogs/link/CModuleLanguageDlg.h"

#include "dialogs/link/RelayDisplaySettings.h"
#include "view/CTamblePCView.h"

#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "fbd_link_dialog_ids.h"

#include <algorithm>

namespace {
const int kCharSets = 3;
const int kLanguageEightButton = 7;
const float kLanguageEightFrom = 3.2f;
const double kFurtherLanguagesAbove = 3.099;
// The relay's other four settings in the "SR" reply, sent back unchanged.
const int kKeptSettingsPos = 9;
const int kKeptSettings = 4;
} // namespace

CModuleLanguageDlg::CModuleLanguageDlg(CTamblePCView* view, CWnd* pParent)
    : CDialog(IDD, pParent), m_pView(view)
{
}

void CModuleLanguageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_LANGUAGE_FIRST, m_nLanguage);
    DDX_CBIndex(pDX, IDC_LANGUAGE_CHARSET, m_nCharSet);
}

BOOL CModuleLanguageDlg::OnInitDialog()
{
    CComboBox* charSets = static_cast<CComboBox*>(GetDlgItem(IDC_LANGUAGE_CHARSET));
    for (int entry = 0; entry < kCharSets; ++entry) {
        CString text;
        text.LoadString(IDS_LANGUAGE_CHARSET_FIRST + UINT(entry));
        charSets->AddString(text);
    }
    // Code 0 gives -1, no radio, and codes from 9 up share button 8: code 11 gives min(10, 8) = 8.
    // The members and the combo's strings must be ready before the base call, which writes the
    // members to the controls.
    m_nLanguage = std::min(m_pView->m_nPanelLanguage - 1, int(FURTHER_LANGUAGE_BUTTON));
    m_nCharSet = m_pView->m_nPanelLanguageExtra;
    return CDialog::OnInitDialog();
}

int CModuleLanguageDlg::LanguageCode() const
{
    // Radio indexes 0 to 7 are codes 1 to 8; with button 8, combo index 2 gives code 11.
    return m_nLanguage == FURTHER_LANGUAGE_BUTTON ? m_nCharSet + FIRST_FURTHER_CODE : m_nLanguage + 1;
}

// Older relays know neither language 8 (unless of the alternate brand) nor
// the further languages: they are sent 0.
int CModuleLanguageDlg::CodeToSend(int code) const
{
    const float firmware = m_pView->m_fFirmwareVersion;
    const BOOL alternate = m_pView->m_strBrandWord == CRelayProtocol::kAlternateBrandWord;
    if (m_nLanguage == kLanguageEightButton && firmware < kLanguageEightFrom && !alternate)
        return 0;
    if (m_nLanguage == FURTHER_LANGUAGE_BUTTON
        && !CRelayFirmwareVersion::FromFloat(firmware).IsAbove(kFurtherLanguagesAbove))
        return 0;
    return code;
}

BOOL CModuleLanguageDlg::SendToRelay(int code)
{
    const int sent = CodeToSend(code);
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(request);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_READ, reply))
        return FALSE;
    int kept[kKeptSettings];
    // A negative digit value is raised to 0, so none gets into the write frame.
    for (int n = 0; n < kKeptSettings; ++n)
        kept[n] = std::max(0, HexDigitValue(char(reply[kKeptSettingsPos + n])));
    CRelayProtocol::BuildSystemWrite(request, sent, kept[0], kept[1], kept[2], kept[3]);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_WRITE, reply))
        return FALSE;
    // Passes on the code already lowered to 0 for older relays, so both frames name the same
    // language.
    return SendDisplayValues(*m_pView, sent);
}

void CModuleLanguageDlg::OnOK()
{
    UpdateData(TRUE);
    const int code = m_nLanguage < 0 ? 0 : LanguageCode();
    m_pView->m_nPanelLanguage = code;
    m_pView->m_nPanelLanguageExtra = m_nCharSet;
    m_pView->BuildGlyphTable();
    if (m_pView->m_bLinked && !SendToRelay(code))
        return;
    EndDialog(IDOK);
}
