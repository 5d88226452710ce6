#pragma once
// Field 6 of the analog ramp: in mode 1 the scale in hundredths (0.00 to
// 10.00, typed into a "##.##" edit), in mode 2 the ramp time in tenths of a
// second (0.1 to 3276.7, typed into a "####.#" edit), or a register in
// either mode. Only the edit of the element's mode shows.
#include "dialogs/element/fields/CAnalogOperandFieldBase.h"

#include "edits/CMaskedEdit.h"

class CRampTimeField : public CAnalogOperandFieldBase {
public:
    // ids.valueEdit is the scale's edit; `timeEditId` the ramp time's.
    CRampTimeField(CFieldHost& host, int slot, Ids ids, int timeEditId);

    // Gives both edits their masks; from the host's OnInitDialog, after the
    // first data exchange took the controls.
    void Init();
    // Shows the field's bytes in the element's mode (1 or 2).
    void ShowInMode(int mode);

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;

    // The scale typed (mode 1): a leading 1 typed over 0x.xx gives 10.00.
    void OnChangeValue() override;
    // The ramp time typed (mode 2).
    void OnChangeRampTime();

    const int m_nTimeEditId;
    CMaskedEdit m_editScale;
    CMaskedEdit m_editTime;
    CString m_strTime;

protected:
    CEdit& ValueEdit() override { return m_editScale; }

private:
    int StoredConstant() const;
};

// The four digits the scale's text stands for ("05.00" -> 0500, "1" ->
// 0100, "10" -> 1000), read as hundredths.
int ScaleHundredths(CString text);
// The tenths of a second the ramp time's text stands for ("0012.5" -> 125,
// "12" and "0012." -> 120).
int RampTimeTenths(CString text);
// The live scale or time as the page shows it: "%.2d.%.2d" with a blank in
// front (mode 1), "%.4d.%.1d" (mode 2).
CString RampTimeLiveText(float value, int mode);
