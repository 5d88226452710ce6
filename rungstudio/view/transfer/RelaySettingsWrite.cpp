// What Write and Read say to the relay besides the program: the program's
// password (and the user's, when the relay refused it), the system
// settings the program keeps.
#include "view/CQM5LADDERView.h"

#include "grid/LadderRelaySettings.h"
#include "view/transfer/OnlineDialogs.h"

#include "dialogs/link/CPasswordDlg.h"
#include "dialogs/link/PasswordExchange.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

namespace {

const float kNewerSettingsAbove = 2.5f;
const float kValueSettingsAbove = 3.099f;
// The display language 8 is the partner brand's up to 3.2; languages past
// 8 are known from after 3.1.
const float kLanguage8From = 3.2f;
const float kFurtherLanguagesAbove = 3.1f + 1e-4f;
const int kPartnerLanguage = 8;
const char* const kPartnerBrand = "Pravo";
// Daylight-saving values the relay cannot take as 0 (days and hours of
// the rule's groups).
const int kNonZeroDaylightValues[] = { 11, 13, 14 };

BOOL Send(const BYTE* request, int commandIndex)
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    return CRelayProtocol::Exchange(request, commandIndex, reply);
}

} // namespace

BOOL CQM5LADDERView::PresentPassword(BOOL readMode)
{
    CPasswordExchange exchange;
    if (!exchange.Send(m_nPassword))
        return FALSE;
    if (!exchange.Refused())
        return TRUE;
    CPasswordDlg dialog(this);
    dialog.m_bReadMode = readMode;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (!(readMode ? dialog.m_bReadAccepted : dialog.m_bAccepted)) {
        ShowOnlineMessage(IDS_LADDER_PASSWORD_REFUSED);
        return FALSE;
    }
    m_nRelayPassword = dialog.m_nPassword;
    if (readMode)
        m_nPassword = dialog.m_nPassword;
    return TRUE;
}

// checkAll: every exchange's result counts (before a change of the relay's
// mode); otherwise the plain "SW" may fail without ending the write, and
// the daylight-saving values the relay needs set are set first.
BOOL CQM5LADDERView::WriteSystemSettings(BOOL checkAll)
{
    CLadderRelaySettings settings(*this);
    const BOOL partnerLanguage = m_fFirmwareVersion < kLanguage8From && m_strRelayBrand != kPartnerBrand
        && m_nPanelLanguage == kPartnerLanguage;
    const BOOL furtherLanguage = m_fFirmwareVersion <= kFurtherLanguagesAbove && m_nPanelLanguage > kPartnerLanguage;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemWrite(request, partnerLanguage || furtherLanguage ? 0 : m_nPanelLanguage,
                                     settings.MarkerClear(), settings.SwSetting3(), settings.SwSetting4(),
                                     settings.SwSetting5());
    if (!Send(request, LADDER_CMD_SYSTEM_WRITE) && checkAll)
        return FALSE;
    if (m_fFirmwareVersion > kNewerSettingsAbove) {
        CRelayProtocol::BuildSystemWriteM(request, settings.SwmSetting1(), settings.SwmSetting2(),
                                          settings.SwmSetting3(), m_nRowFormat, settings.SwmValue(),
                                          settings.SignedValues());
        if (!Send(request, LADDER_CMD_SYSTEM_WRITE_M))
            return FALSE;
        int daylight[CLadderRelaySettings::kDaylightSavingValues] = {};
        settings.GetDaylightSaving(daylight);
        if (!checkAll) {
            for (int k : kNonZeroDaylightValues)
                daylight[k] = daylight[k] ? daylight[k] : 1;
            settings.SetDaylightSaving(daylight);
        }
        CRelayProtocol::BuildSystemWriteN(request, daylight);
        if (!Send(request, LADDER_CMD_SYSTEM_WRITE_N))
            return FALSE;
    }
    if (m_fFirmwareVersion > kValueSettingsAbove) {
        CRelayProtocol::BuildSystemWriteValues(request, 'U', partnerLanguage ? 0 : m_nPanelLanguage,
                                               settings.CharacterSet(), m_nEditionFlag * 16, settings.MarkerRange(),
                                               0, 0);
        if (!Send(request, LADDER_CMD_SYSTEM_WRITE_VALUES))
            return FALSE;
    }
    return TRUE;
}
