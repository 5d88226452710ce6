/*
 * Lets the user pick the panel language by radio button or, for the further languages, by the last
 * button and the combo box. The view supplies the starting choice and takes the new one in OnOK
 * before anything is sent. For a linked relay the system settings are then read, written back with
 * the new code, and followed by the display values.
 */
#include "dialogs/link/CModuleLanguageDlg.h"

#include "dialogs/link/CRelayDisplayView.h"
#include "dialogs/link/RelayDisplaySettings.h"

#include "protocol/HexDigits.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrameWriter.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include <algorithm>

namespace {
// Radio indexes run one below the language codes, so index 7 is language 8.
const int kLanguageEightButton = 7;
const float kLanguageEightFrom = 3.2f;
const double kFurtherLanguagesAbove = 3.099;
// The relay's other four settings in the "SR" reply, sent back unchanged.
const int kKeptSettingsPos = 9;
const int kKeptSettings = 4;
} // namespace

CModuleLanguageDlg::CModuleLanguageDlg(CRelayDisplayView& view, const LanguageDialogLayout& layout, CWnd* pParent)
    : CDialog(layout.nTemplate, pParent), m_View(view), m_Layout(layout)
{
}

void CModuleLanguageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, FIRST_LANGUAGE_BUTTON, m_nLanguage);
    DDX_CBIndex(pDX, m_Layout.nCharacterSetList, m_nCharSet);
}

BOOL CModuleLanguageDlg::OnInitDialog()
{
    // The list needs its entries before the base OnInitDialog selects m_nCharSet in it.
    CComboBox* charSets = static_cast<CComboBox*>(GetDlgItem(m_Layout.nCharacterSetList));
    for (int entry = 0; entry < m_Layout.nEntryCount; ++entry) {
        CString text;
        text.LoadString(m_Layout.nFirstEntryText + UINT(entry));
        charSets->AddString(text);
    }
    // Codes 1-8 become buttons 0-7 and higher codes share button 8: code 11 gives min(10, 8) = 8.
    // Code 0 gives -1, no button.
    m_nLanguage = std::min(m_View.GetPanelLanguage() - 1, int(FURTHER_LANGUAGE_BUTTON));
    m_nCharSet = m_View.GetCharacterSet();
    return CDialog::OnInitDialog();
}

int CModuleLanguageDlg::LanguageCode() const
{
    // Button 3 gives code 4; the last button with combo index 2 gives 11.
    return m_nLanguage == FURTHER_LANGUAGE_BUTTON ? m_nCharSet + FIRST_FURTHER_CODE : m_nLanguage + 1;
}

// Older relays know neither language 8 (unless of the alternate brand) nor
// the further languages: they are sent 0.
int CModuleLanguageDlg::CodeToSend(int code) const
{
    const float firmware = m_View.GetFirmwareVersion();
    const BOOL alternate = m_View.GetBrandWord() == CRelayProtocol::kAlternateBrandWord;
    // The button in m_nLanguage decides here, not the code passed in: button 7 on firmware 3.1
    // without the alternate brand sends 0.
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
    // A failed read returns before the write, which has to carry the four settings taken from this
    // reply.
    if (!CRelayProtocol::Exchange(request, BuilderIndexes().nSystemRead, reply))
        return FALSE;
    int kept[kKeptSettings];
    // Takes reply positions 9 to 12, one hex digit each; a negative digit value becomes 0.
    for (int n = 0; n < kKeptSettings; ++n)
        kept[n] = std::max(0, HexDigitValue(char(reply[kKeptSettingsPos + n])));
    CRelayProtocol::BuildSystemWrite(request, sent, kept[0], kept[1], kept[2], kept[3]);
    if (!CRelayProtocol::Exchange(request, BuilderIndexes().nSystemWrite, reply))
        return FALSE;
    return SendDisplayValues(m_View, sent);
}

void CModuleLanguageDlg::OnOK()
{
    UpdateData(TRUE);
    const int code = m_nLanguage < 0 ? 0 : LanguageCode();
    m_View.SetPanelLanguage(code, m_nCharSet);
    // The view already holds the new choice if the exchange fails here.
    if (m_View.IsLinked() && !SendToRelay(code))
        return;
    EndDialog(IDOK);
}
