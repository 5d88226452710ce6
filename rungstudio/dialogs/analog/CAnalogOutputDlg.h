#pragma once
// The analog output dialog: the four analog outputs AQ01 to AQ04, each with
// its source (a constant, or a register of the kinds V to AR), its mode
// (0 and 2 voltage, 1 and 3 current) and its 12-bit output value. A
// constant source holds the value in hundredths of the full range, kept in
// step with the 12-bit value typed. The caller hands in the analog output
// block, the modes (data registers D0 to D3) and the values (D4 to D7) and
// takes them back after OK.
#include "dialogs/element/fields/CFieldHost.h"

#include "ui/CDialog.h"

#include "rungstudio_element_ids.h"

class CAnalogOutputDlg : public CDialog, public CFieldHost {
public:
    enum { IDD = IDD_ANALOG_OUTPUT };
    static constexpr int kOutputs = 4;
    static constexpr int kBlockBytes = 50;

    explicit CAnalogOutputDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The sources, value texts and information texts of the four outputs,
    // and label 1043 for the output whose control has the focus.
    void RefreshTexts();
    void OnSelchangeSource(UINT id);
    void OnChangeValue(UINT id);
    void OnChangeRegister(UINT id);
    void OnSelchangeMode(UINT id);
    void OnFocusControl(UINT id);

    // The text a register edit keeps after `newText` was typed over
    // `oldText` for output `output` (0-based) of kind nibble `kindNibble`;
    // a text taken writes the register number (0 as 1).
    CString CheckRegisterText(const CString& oldText, const CString& newText, int kindNibble, int output);

    // The host of the texts: writing them keeps the caret of the edit typed
    // in, and their change notices are not taken for typing.
    CDialog& FieldDialog() override { return *this; }
    void ReloadFields() override { RefreshTexts(); }
    bool IsCompactProgram() const override { return false; }
    bool IsProgramRunning() const override { return false; }

    BYTE m_AnalogOut[kBlockBytes] = {};
    int m_nValue[kOutputs] = {};
    // In: the values of data registers D0 to D3; a mode above 3 opens as 0.
    int m_nMode[kOutputs] = {-1, -1, -1, -1};
    int m_nSource[kOutputs] = {};
    CString m_strValue[kOutputs];
    CString m_strRegister[kOutputs];
    CString m_strInfo[kOutputs];
    CString m_strLabel;

private:
    BYTE* Record(int output) { return &m_AnalogOut[10 * output + 1]; }
    // The mode's text and the output's level ("  DRD4 level:10.00 V"; empty
    // for a register source).
    CString Description(int output);
    CString ModeText(int output) const;
    int FocusedOutput() const;
    int MaximumOf(int output) const;

    DECLARE_MESSAGE_MAP()
};
