#pragma once
// The PWM block's dialog: its P number (its name), the layout (a table of
// eight channels, or a single pulse pair that only P01 may use), per
// channel the period T and pulse time t as constants or as references to
// other operands, and the label. The caller writes the values back after
// OK and renames the block to "P" and the chosen number.
#include "edits/CMaskedEdit.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CPWMDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_PWM };
    static constexpr int kChannels = 8;
    static constexpr int kTableLayout = 0;
    static constexpr int kPairLayout = 1;
    static constexpr int kCompactFamily = 1;    // layout, number and kinds fixed
    static constexpr int kBlockKindIndex = 5;   // references a function block "B"

    explicit CPWMDlg(CWnd* pParent = nullptr);

    // The reference number typed for a kind (combo index 1 to 5) in its
    // stored form ("08", "001"); empty when the kind cannot refer to it.
    static CString ReferenceText(int kindIndex, const CString& typed, int blockLimit);
    int FindOperandIndex(const CString& name) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strLabel;
    int m_nLayout = kTableLayout;       // mode - 1
    int m_nLayout2 = 0;                 // second layout value - 1; shown only
    CString m_strPeriodRef;             // reference numbers of the shown channel
    CString m_strPulseRef;
    int m_nChannel = 0;
    int m_nPeriodKind = 0;              // kind combo index of T, of t
    int m_nPulseKind = 0;
    CString m_strNumber;                // in: the block's name; out: two digits
    CString m_strOwnName;
    int m_nNumberSel = 0;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    int m_anPulse[kChannels] = {};      // t per channel, or the referenced number
    int m_anPeriod[kChannels] = {1, 1, 1, 1, 1, 1, 1, 1};
    int m_anPulseRef[kChannels] = {};   // reference kind, 0 = constant
    int m_anPeriodRef[kChannels] = {};
    BOOL m_bNumberEditable = TRUE;      // FALSE while simulating
    int m_nModelFamily = 0;

protected:
    void OnPaint();
    void OnNumberChange();
    void OnLayoutChange();
    void OnChannelChange();
    void OnPeriodKindChange();
    void OnPulseKindChange();
    void OnPeriodRefChange();
    void OnPulseRefChange();

private:
    struct Value;
    Value Period();
    Value Pulse();
    void FillNumbers();
    void ShowTable();
    void ShowValue(const Value& value, int channel);
    void StoreChannel(int channel);
    void StoreValue(const Value& value, int channel);
    void ChangeKind(const Value& value);
    void CheckReference(const Value& value);
    bool IsPairLayout() const { return m_nLayout == kPairLayout; }
    int ShownChannel() const { return IsPairLayout() ? 0 : m_nShownChannel; }
    int EditNumber(int id);
    BOOL AcceptPair();
    BOOL AcceptTable();

    CComboBox m_cbNumber;
    CComboBox m_cbLayout;
    CComboBox m_cbLayout2;
    CComboBox m_cbChannel;
    CComboBox m_cbPeriodKind;
    CComboBox m_cbPulseKind;
    CMaskedEdit m_editPairPeriod;
    CMaskedEdit m_editPairPulse;
    CMaskedEdit m_editPeriod;
    CMaskedEdit m_editPulse;
    int m_nShownLayout = kTableLayout;
    int m_nShownChannel = 0;
    bool m_bShowing = false;

    DECLARE_MESSAGE_MAP()
};
