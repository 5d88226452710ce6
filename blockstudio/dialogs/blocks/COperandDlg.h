#pragma once
// The body of the operand block dialogs (I, Q, X, Y, Z, M, N, AT, H and the
// 1 kHz input): a list of the operand names the block may take (the free
// numbers of its family and its own, in number order) and its label. The
// dialog only chooses; the caller renames the block and moves the used
// flags after OK.
#include "models/CResourceTable.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;

class COperandDlg : public CDialog {
public:
    // nListID: the operand list's control, where a template has it elsewhere.
    COperandDlg(UINT nIDTemplate, int nFamily, int nLabelID, CWnd* pParent, int nListID = IDC_OPERAND_LIST);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the chosen name; the list may be empty, and then the name stays.
    void OnOK() override;

    // The number index (number - 1) of the name among the family's first
    // `count` names (count as the model gives it); -1 when it is not there,
    // so that no caller takes a name outside the family for number 1.
    int FindOperandIndex(const CString& name) const;

    CComboBox m_cbOperand;
    CString m_strLabel;
    int m_nSel = 0;
    CString m_strName;                    // in: the block's name; out: the chosen one
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    int m_bNameEditable = 1;              // 0 while the diagram simulates

protected:
    // Run by OnInitDialog before the list is filled.
    virtual void InitBeforeList() {}
    // Checks further values at OK; FALSE keeps the dialog open.
    virtual BOOL AcceptValues() { return TRUE; }
    // Run when a name is chosen, between reading and writing the controls:
    // dialogs that show values of the chosen operand take them here.
    virtual void ShowSelectedOperand() {}
    void OnOperandSelChange();

private:
    int OperandCount() const;
    void FillOperandList();

    int m_nFamily;
    int m_nLabelID;
    int m_nListID;

    DECLARE_MESSAGE_MAP()
};
