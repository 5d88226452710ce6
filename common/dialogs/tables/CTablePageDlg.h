#pragma once
// The page of the response table editor that shows one rule: the output
// (and optionally a second one) and the state each must reach, the delay,
// and the input to set with its value. Every change goes at once into the
// rule its owner names as the one shown; with no such rule (the tree's
// root or nothing selected) changes are ignored.
#include "dialogs/tables/TableEditorTexts.h"
#include "diagram/CTreeTableRecord.h"

#include "ui/CDialog.h"

#include "common_table_dialog_ids.h"

#include <functional>

class CTablePageDlg : public CDialog {
public:
    enum { IDD = IDD_TABLE_PAGE };
    static const int kMaxDelay = 3600000;

    explicit CTablePageDlg(const TableEditorTexts& texts);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Esc reach the page itself: it neither closes nor hides.
    void OnOK() override {}
    void OnCancel() override {}

    // Copies the rule into the members and shows them.
    void Load(const CTreeTableRecord& rule, int number);
    // The rule a change goes into; nullptr when none is shown.
    std::function<CTreeTableRecord*()> m_selectedRule;

    int m_nSignal1 = 0;
    int m_nSignal2 = 0;
    int m_nState1 = 0;
    int m_nState2 = 0;
    CString m_strText1 = "1";
    CString m_strText2 = "1";
    int m_nDelay = 0;
    int m_nTarget = 0;
    int m_nTargetState = 0;
    CString m_strText3 = "1";
    int m_bUseSignal2 = 0;

private:
    void FillLists();
    void EnableSecondCondition();
    // Reads the controls; then, when a rule is shown, stores the member
    // into it. The delay is stored only when it was read.
    template <class Store>
    void TakeChange(Store store, bool needsRead = false);
    void OnSignal1Change();
    void OnState1Change();
    void OnSignal2Change();
    void OnState2Change();
    void OnTargetChange();
    void OnTargetStateChange();
    void OnText1Change();
    void OnText2Change();
    void OnText3Change();
    void OnDelayChange();
    void OnUseSignal2();

    const TableEditorTexts m_texts;
    bool m_bWriting = false;   // the controls are being written from the members

    DECLARE_MESSAGE_MAP()
};
