#pragma once
// What the dialogs of the numbered arithmetic blocks share: the family
// number in hexadecimal, held to the model's count of the family and
// refused at OK when another block holds it; signed 16-bit operands that a
// wired input pin locks; the label and the current value. While the
// diagram runs only the label and the current value can be edited.
#include "dialogs/blocks/CHexNumberEntry.h"
#include "dialogs/blocks/CValueEntry16.h"

#include "ui/controls/CComboBox.h"

#include "core/CString.h"
#include "ui/CDialog.h"

#include <memory>
#include <vector>

class CModelType;
class CResourceTable;

class CFunctionBlockDlg : public CDialog {
public:
    // nMaxNumber: the highest number the family has on any relay; prefix
    // names the family in the refusal of a taken number ("MD ").
    CFunctionBlockDlg(UINT nIDTemplate, int nFamily, int nMaxNumber, const char* prefix, CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_bEditable = 1;            // 0 while simulating or monitoring
    int m_nOldNumber = 0;
    CString m_strLabel;
    int m_nCurValue = 0;
    CString m_strNumber;            // two hexadecimal digits
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;

protected:
    // A checked edit, its text and whether a wire supplies its value (the
    // edit is then locked).
    CCheckedEntry& AddEntry(std::unique_ptr<CCheckedEntry> entry, CString& text, const int& wired);
    // A signed operand edit.
    CValueEntry16& AddOperand(int nID, CString& text, const int& wired);
    // A parameter edit that takes 1 to 32767 only.
    void AddParameter(int nID, CString& text, const int& wired);
    // The option list: its entries from the string table and the chosen one.
    void AddOptionList(UINT nIDFirstItem, int nItems, int& option);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Operand {
        std::unique_ptr<CCheckedEntry> entry;
        CString* text;
        const int* wired;
    };

    int m_nFamily;
    int m_nMaxNumber;
    CString m_strPrefix;
    CHexNumberEntry m_number;
    std::vector<Operand> m_operands;
    CComboBox m_cbOption;
    UINT m_nIDFirstOption = 0;
    int m_nOptions = 0;
    int* m_pOption = nullptr;
};
