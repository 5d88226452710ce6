#pragma once
// The I/O status tool of the ladder view: the inputs I, X and Z and the
// markers M and N as lamps, sixteen markers a page. A click switches the
// operand: while simulating in the run's states, while monitoring by
// forcing it on the relay (the state changed under the I/O state lock);
// markers switch in either mode, and otherwise nothing does. Inputs I09 to
// I0C that stand for analog channels also set the channel's voltage. The
// grid shows a switched operand from the next scan or poll on.
#include "view/toolwindows/CLadderToolDlg.h"

#include "toolwindows/CLampButton.h"

#include "rungstudio_sim_tool_ids.h"

class CLadderIOStatusDlg : public CLadderToolDlg {
public:
    enum { IDD = IDD_LADDER_IO_STATUS };
    static constexpr int kPages = 4;
    static constexpr int kPageSize = 16;
    // Timer 1 of the window gives the view's poll back its own pace.
    static constexpr UINT_PTR kPollRestartTimer = 1;

    CLadderIOStatusDlg() : CLadderToolDlg(IDD) {}

    // How many inputs from I01 on a model of the flags switches plainly.
    static int PlainInputCount(int modelFlags);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void RefreshFromView() override { UpdateStates(m_pView); }
    // Every lamp from the view's states; the markers of the chosen pages.
    void UpdateStates(CQM5LADDERView* view);
    // Where the run hears of an operand the window changed (the family
    // letters and the index from 0); it only names it.
    void OnOperandChanged(CString family, int index, int value);

    int m_nMPage = 0;
    int m_nNPage = 0;

protected:
    void OnMPageChange();
    void OnNPageChange();
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    enum Group { GroupI, GroupX, GroupZ, GroupM, GroupN, kGroups };

    void ClickLamp(int id);
    void ClickInput(int n);
    // I09 to I0C past the plain inputs, while simulating.
    void ClickSharedInput(int n);
    // Inverts the state (unless `keep`) under the I/O state lock and shows
    // it; while monitoring also writes the digit of the family's last state
    // reply (the forced-input text) and forces the operand on the relay.
    void SwitchOperand(const char* family, int* states, BYTE* reply, int number, BOOL keep = FALSE);
    void ShowPage(Group group, int page);
    int ModelFlags() const;

    CLampButton m_lamps[12 + 12 + 4 + 16 + 16];
};
