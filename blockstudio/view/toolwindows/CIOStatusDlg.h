#pragma once
// The I/O status window: the simulated or monitored relay's inputs, keys,
// markers and outputs as lamps. A click on an input, a key or a marker
// switches it, in the simulation directly and on a monitored relay by
// forcing the operand (the window then follows only once the relay took
// it). The markers show one bank of sixteen at a time. The window keeps no
// states of its own: every refresh reads the view's tables.
#include "toolwindows/CLampButton.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CTamblePCView;

class CIOStatusDlg : public CDialog {
public:
    enum { IDD = IDD_IO_STATUS };
    // The lamp groups, in the order of the lamps.
    enum Group { GroupI, GroupX, GroupZ, GroupM, GroupN, GroupQ, GroupY, kGroups };
    static constexpr int kBanks = 4;
    static constexpr int kBankSize = 16;

    CIOStatusDlg();

    // Every lamp from the view's state tables; the markers of the chosen
    // banks.
    void UpdateStates(CTamblePCView* view);
    // The block named prefix and n + 1 in two hexadecimal digits takes the
    // state, unless something set it from outside the evaluation in this
    // cycle; an analog input also takes its channel's volts.
    void ApplyToItem(const CString& prefix, int n, int state);
    // How many I inputs a model of the flags offers to clicks.
    static int UsableInputCount(int modelFlags);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_nMBank = 0;
    int m_nNBank = 0;
    CTamblePCView* m_pView = nullptr;

protected:
    void OnMBankChange();
    void OnNBankChange();

    DECLARE_MESSAGE_MAP()

private:
    // The lamp of control id; nullptr for an id of no lamp.
    CLampButton* LampOf(int id, Group& group, int& index);
    void ClickLamp(Group group, int index);
    void ClickInput(int k);
    // Inputs I09 to I0C standing for analog channels 1 to 4.
    void ClickAnalogInput(int k);
    // Switches operand `number` of the prefix and table over: forced first
    // while monitoring, and only switched when the relay took it.
    BOOL SwitchOperand(const char* prefix, int* states, int size, int number);
    BOOL ForceWhileMonitoring(const char* prefix, int number, int state);
    void ShowBank(Group group, int bank);
    // The bank chosen in the combo box: its buttons, captions and lamps.
    void ChangeBank(Group group, int comboId, int& bank);
    int ModelFlags() const;

    CLampButton m_lamps[12 + 12 + 4 + 16 + 16 + 8 + 12];
};
