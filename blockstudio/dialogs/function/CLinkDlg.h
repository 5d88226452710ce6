#pragma once
// The data-link block's dialog: its L operand, the group of eight link bits
// (the station's own or a chosen one), the family, first operand and count
// of the operands it links, and its label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CLinkDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_LINK };
    static constexpr int kGroups = 8;
    static constexpr int kBitsPerGroup = 8;
    static constexpr int kMaxCount = 8;

    explicit CLinkDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strFirst = "1";        // the first operand, hexadecimal
    CComboBox m_cbFamily;
    CComboBox m_cbGroup;
    int m_nGroupMode = 0;            // 0 the station's own group, 1 chosen
    int m_nFirst = 1;
    int m_nCount = 8;
    int m_nLinkBit = 1;              // group * 8 + 1
    int m_nFamily = 0;               // 0 I, 1 X, 2 Q, 3 Y, 4 M, 5 N
    int m_nFamilyCount = 0;          // operands of that family in the model
    int m_nStationGroup = 0;         // station ID mod 8

protected:
    void InitBeforeList() override;
    // The link must end at bit 64 and at the family's last operand, and
    // link at least one operand from number 1 on.
    BOOL AcceptValues() override;
    void OnFamilyChange();
    void OnGroupChange();
    void OnOwnGroup();
    void OnFreeGroup();
    void OnCountChange();
    void OnFirstChange();

private:
    int FamilySize(int family) const;
    void SelectGroup(int group);

    bool m_bPutting = false;

    DECLARE_MESSAGE_MAP()
};
