#pragma once
// What both editors' fast-input windows share: the two values of the fast
// inputs in edits 1003 and 1007, each a whole number from the editor's
// least value to 1000. The window is modeless and stays: Escape does not
// close it, Return applies the values and puts the focus on control 1145
// when the template has one.
#include "ui/CDialog.h"

#include "common_tool_window_ids.h"

class CHSInputValuesDlg : public CDialog {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CHSInputValuesDlg(UINT templateId, int leastValue, CWnd* pParent);

    // Both edits with the editor's two members, each checked to the range
    // (the standard message names a value out of it).
    void ExchangeValues(CDataExchange* pDX, int& first, int& second);
    // Takes both values over only when both are in range.
    virtual void OnApply() = 0;

private:
    int m_nLeastValue;
};
