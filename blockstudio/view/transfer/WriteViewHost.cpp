/*
 * Gives the write process its access to the program view. The constructor copies the view's
 * settings into m_Settings, so a change made in the view afterwards does not reach that copy. Of
 * the copied fields only systemSetting goes back, and only when StoreSettings is called. Link
 * state, monitoring and firmware version are instead read from the view at each call.
 */
#include "view/transfer/CWriteViewHost.h"
#include "diagram/PanelSetupSettings.h"

#include "dialogs/link/CPasswordDlg.h"
#include "document/CTamblePCDoc.h"
#include "fbd_transfer_ids.h"
#include "view/CTamblePCView.h"
#include "view/transfer/WriteDialogs.h"

#include "ui/Afx.h"

#include <algorithm>

namespace {

// The copy in the constructor checks no bounds, so m_nValues and swm must each hold at least this
// many values.
constexpr int kSwmValues = 6;

// The refusals that name one block or item of the program.
bool NamesABlock(UINT id)
{
    // Both ranges include their ends and rely on the numeric order of the ids: an id added inside
    // one is formatted with block details by ShowMessage.
    return (id >= IDS_NEEDS_FW20_TIMER && id <= IDS_NEEDS_FW26_N)
        || (id >= IDS_NEEDS_FW26_COMPARE_MODE && id <= IDS_NEEDS_FW26_SHIFT) || id == IDS_FIRMWARE_FUNCTION;
}

} // namespace

CWriteViewHost::CWriteViewHost(CTamblePCView& view) : m_View(view)
{
    m_Settings.panelLanguage = view.m_nPanelLanguage;
    m_Settings.brandWord = view.m_strBrandWord;
    m_Settings.systemFlag9 = view.m_nPanelSetup[SETUP_FLAG9];
    m_Settings.systemFlag10 = view.m_nPanelSetup[SETUP_FLAG10];
    m_Settings.systemFlag11 = view.m_nPanelSetup[SETUP_FLAG11];
    m_Settings.counterRetain = view.m_nPanelSetup[SETUP_COUNTER_RETAIN];
    m_Settings.lcdCharSet = view.m_nPanelLanguageExtra;
    m_Settings.markerScan = view.m_nPanelSetup[SETUP_MARKER_SCAN];
    std::copy(view.m_SysSettings.m_nValues, view.m_SysSettings.m_nValues + kSwmValues, m_Settings.swm);
    view.m_LinkedView.GetSystemSettings(m_Settings.systemSetting);
    m_Settings.extensionUnits = view.m_nPanelSetup[SETUP_EXTENSION_UNITS];
    m_Settings.extensionFlag = view.m_nPanelSetup[SETUP_EXTENSION_FLAG];
    m_Settings.keysAsInputs = view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS];
    m_Settings.password = view.m_nProgramPassword;
}

void CWriteViewHost::StoreSettings()
{
    m_View.m_LinkedView.SetSystemSettings(m_Settings.systemSetting);
}

BOOL CWriteViewHost::IsMonitoring() const { return m_View.m_bMonitoring; }
BOOL CWriteViewHost::IsPanelMode() const { return m_View.m_bKeyPadMode; }
void CWriteViewHost::StartViewTimer(UINT id, UINT elapse) { m_View.SetTimer(id, elapse); }
void CWriteViewHost::StopViewTimer(UINT id) { m_View.KillTimer(id); }
void CWriteViewHost::SetDownloading(BOOL downloading) { m_View.m_bWriting = downloading ? 1 : 0; }
BOOL CWriteViewHost::CheckInputsConnected() { return m_View.m_Passes.CheckInputsConnected(); }

void CWriteViewHost::ShowMessage(const WriteMessage& message)
{
    CString format;
    format.LoadString(message.id);
    if (NamesABlock(message.id)) {
        CString text;
        // The text's placeholders must take name, kind, number and mode in this order; a text may
        // leave out only trailing ones.
        text.Format(format.c_str(), message.name.c_str(), message.kind.c_str(), message.number, message.mode);
        AfxMessageBox(text);
        return;
    }
    ShowWriteMessage(format);
}

BOOL CWriteViewHost::Confirm(UINT textId)
{
    return ConfirmWrite(textId);
}

// Only the name is passed to the text, so it must not have placeholders for kind, number or mode.
BOOL CWriteViewHost::Confirm(const WriteMessage& message)
{
    CString format;
    format.LoadString(message.id);
    CString text;
    text.Format(format.c_str(), message.name.c_str());
    return ConfirmWriteText(text);
}

BOOL CWriteViewHost::MatchesRelayModel(int modelCode)
{
    // Here -1 means a match; any other result, 0 included, counts as a different model.
    return m_View.MatchModuleModel(unsigned(modelCode), 1) == -1;
}

void CWriteViewHost::StopRelay() { m_View.OnStop(); }

BOOL CWriteViewHost::IsLinked() const { return m_View.m_bLinked; }

CWriteHost::PasswordAnswer CWriteViewHost::AskPassword()
{
    CPasswordDlg dialog(nullptr);
    if (dialog.DoModal() != IDOK)
        return PasswordAnswer::Cancelled;
    // m_bAccepted counts only after OK; closing the dialog any other way is Cancelled, not
    // Refused.
    return dialog.m_bAccepted ? PasswordAnswer::Accepted : PasswordAnswer::Refused;
}

int CWriteViewHost::GetStationId() const { return m_View.m_LinkedView.GetStationId(); }
float CWriteViewHost::GetFirmwareVersion() const { return m_View.m_fFirmwareVersion; }
// Leaves m_strFirmware as it is. RunUploadStep later picks the upload by this number: 2.5 takes
// the older one, 2.6 the newer.
void CWriteViewHost::SetFirmwareVersion(float version) { m_View.m_fFirmwareVersion = version; }
CString CWriteViewHost::GetFirmwareText() const { return m_View.m_strFirmware; }
