#pragma once
// The shift register's dialog: the kind of its outputs (Q, Y, M, N), the
// first output and how many follow, and the label. The counts offered
// always fit the kind: the last output is at most Q08, Y0C, M3F or N3F.
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CShiftDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_SHIFT };
    static constexpr int kMaxCount = 8;
    static constexpr int kCompactFamily = 1;   // Q and Y only, the start fixed

    explicit CShiftDlg(CWnd* pParent = nullptr);

    // One past the highest output number a kind allows: 9, 13 or 64.
    static int KindLimit(int kind);
    int FindOperandIndex(const CString& name) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nCount = kMaxCount;
    int m_nKindStart = 1;           // kind * 256 + first output
    CString m_strStart;             // the first output, two hexadecimal digits
    CString m_strLabel;
    CString m_strName;              // kept: the dialog offers no other name
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    int m_bNameEditable = 1;
    BOOL m_bEditable = TRUE;        // FALSE while simulating or monitoring
    int m_nModelFamily = 0;

protected:
    void ShowShiftSettings();
    void OnCountSelChange();
    void OnKindSelChange();
    void OnStartChange();

private:
    int Kind() const { return m_nKindStart / 256; }
    // The typed start in its two-digit form, or an empty text when it
    // cannot be one.
    static CString TwoDigitStart(const CString& typed, int caret, const CString& previous);
    void PutStart(const CString& text, int caret);

    CComboBox m_cbKind;
    CComboBox m_cbCount;
    bool m_bPutting = false;

    DECLARE_MESSAGE_MAP()
};
