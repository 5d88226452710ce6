#pragma once
// The PID page: PI01 to PI0F, each with a mode (0 to 3), six values (the
// set and process values, signed, then the sample time, gain, derivative
// and integral time), each a constant or an operand, and an optional status
// coil. While the program runs the page shows the element's output and the
// values in effect. Every change goes into the working block at once and the
// page shows the element again from it.
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CMarkerCoilField.h"
#include "dialogs/element/fields/CPidParameterField.h"

#include "rungstudio_element_ids.h"

class CPidPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_PI_PAGE };

    CPidPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    // Shows the chosen element as the program holds it, the shown one too:
    // every change not confirmed by OK is dropped.
    void OnSelchangeNumber() override;

    void OnSelchangeMode();

    CAnalogOperandField m_fieldSetValue;
    CAnalogOperandField m_fieldProcessValue;
    CPidParameterField m_fieldSampleTime;
    CPidParameterField m_fieldGain;
    CPidParameterField m_fieldDerivative;
    CPidParameterField m_fieldIntegral;
    CMarkerCoilField m_fieldStatus;
    // The current output and values 1 to 6 in the order output, set value,
    // process value, sample time, gain, integral time, derivative time.
    CString m_astrNow[7];

private:
    void FillLists();
    void ShowValues(BYTE* record);
    void ShowCurrentValues(int index);

    DECLARE_MESSAGE_MAP()
};
