#pragma once
// The dialog of the V block: the analog input that feeds it, its gain and
// offset (the channel's settings, shared with Set Analog) and the value
// they give. OK writes the channel's input value, gain, offset and V value
// into the program.
#include "dialogs/analog/CGainEntry.h"
#include "dialogs/analog/COffsetEntry.h"
#include "dialogs/blocks/COperandDlg.h"

#include "edits/CMaskedEdit.h"

#include "fbd_analog_dialog_ids.h"

class CProgramDiagram;

class CVDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_V };

    explicit CVDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOffsetChange();
    void OnGainChange();

    CMaskedEdit m_editValue;
    CString m_strSource;
    int m_nGain = 0;
    CString m_strOffset;
    CString m_strResult;
    CString m_strValue;
    float m_fValue = 0.0f;
    CProgramDiagram* m_pDiagram = nullptr;   // the channel settings and values

protected:
    void InitBeforeList() override;
    void ShowSelectedOperand() override;
    BOOL AcceptValues() override;

private:
    int SelectedChannelIndex() const;

    CGainEntry m_gain{IDC_V_GAIN};
    COffsetEntry m_offset{IDC_V_OFFSET};

    DECLARE_MESSAGE_MAP()
};
