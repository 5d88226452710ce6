#pragma once
// Set Analog: the gain and offset of the eight analog channels. OK stores
// them in the program, sends them to a linked relay (one frame a channel;
// the first failed exchange ends the sending), marks the program modified
// and refreshes the front panel's analog page. Cancel changes nothing.
#include "dialogs/analog/CGainEntry.h"
#include "dialogs/analog/COffsetEntry.h"

#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

#include "fbd_analog_dialog_ids.h"

#include <memory>

class CTamblePCView;

class CSetAnalogDlg : public CDialog {
public:
    enum { IDD = IDD_SET_ANALOG };
    static const int kChannels = 8;

    explicit CSetAnalogDlg(CTamblePCView* pView, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // EN_CHANGE of any of the sixteen edits: the gain or offset check.
    void OnEditChange(UINT nID);

    // The edits of channel index (0 for channel 1).
    static int GainID(int index);
    static int OffsetID(int index);

    CRelayProtocol m_protocol;
    int m_anGain[kChannels] = {10, 10, 10, 10, 10, 10, 10, 10};
    CString m_astrOffset[kChannels];

protected:
    // After the values are stored: the emulated front panel, when it shows
    // its analog setting page, draws it anew from them.
    virtual void RefreshPanelAnalogPage();

private:
    void ReadEdits();
    void StoreInProgram();
    // Sends the channels the linked relay has; stops at the first failure.
    void SendToRelay();

    CTamblePCView* m_pView;
    std::unique_ptr<CGainEntry> m_gain[kChannels];
    std::unique_ptr<COffsetEntry> m_offset[kChannels];

    DECLARE_MESSAGE_MAP()
};
