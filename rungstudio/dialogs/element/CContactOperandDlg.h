#pragma once
// The contact operand dialog: what one contact cell of a rung reads. One
// tab per contact kind (I, X, Z, Q, Y, M, N but in a compact program, T, C,
// R, G, the edge contact D, a plain wire and the empty cell), the number in
// a list that takes two hexadecimal keys typed in a row, normal or negated
// (for D rising or falling edge), for Z the relay's keys-as-inputs option,
// and the operand's symbol name. The caller hands the cell's four
// characters in and takes them back at OK; Cancel changes nothing. Shift
// held when the dialog opens starts it negated.
#include "ui/CDialog.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/controls/CToolTipCtrl.h"

#include "rungstudio_element_ids.h"

#include <vector>

class CComboBox;
class CQM5LADDERView;
struct ContactKind;

class CContactOperandDlg : public CDialog {
public:
    enum { IDD = IDD_CONTACT_OPERAND };

    // `pView` is the view whose program the cell belongs to (its capacity,
    // its symbol names, whether Shift was held).
    explicit CContactOperandDlg(CQM5LADDERView* pView, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangeNumber();
    void OnCloseupNumber();
    void OnSymbolName();

    // Kind letter (upper case normal, lower case negated), two hexadecimal
    // digits, connector.
    char m_szCell[4] = {};
    int m_bNormal = 1;
    int m_bZOption = 0;
    CString m_strComment;
    CTabCtrl m_Tab;
    CToolTipCtrl m_ToolTip;
    int m_nTypeAheadKey = 0;
    CQM5LADDERView* m_pView;

private:
    const ContactKind& KindOfTab(int tab) const;
    int TabOfLetter(char letter) const;
    bool IsCompact() const;
    // Shows a kind's letter, range, numbers (entry `entry` chosen), note and
    // which controls it uses.
    void ShowKind(const ContactKind& kind, int entry);
    void ShowNote(const ContactKind& kind);
    void ShowRadios(bool negated, bool enabled);
    // The symbol name of number entry + 1 of the kind shown.
    CString CommentOfEntry(int entry) const;
    CComboBox& NumberList() const;

    std::vector<const ContactKind*> m_tabKinds;

    DECLARE_MESSAGE_MAP()
};
