#pragma once
// The analog ramp page: AR01 to AR0F. Mode 1 ramps at a rate from a start
// level to level 1 or 2 (selector "Sel"; "St" stops it) and scales and
// offsets the result; mode 2 moves to one of four levels (selectors "Sel1"
// and "Sel2") within a ramp time. Labels, ranges and the controls shown
// follow the mode; a marker reports a parameter out of range.
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/fields/CMarkerCoilField.h"
#include "dialogs/element/fields/CRampTimeField.h"
#include "dialogs/element/pages/CSelectorPageDlg.h"

#include "rungstudio_element_ids.h"

#include <array>

class CAnalogRampPageDlg : public CSelectorPageDlg {
public:
    enum { IDD = IDD_ELEMENT_AR_PAGE };

    CAnalogRampPageDlg();

    BOOL OnInitDialog() override;
    void LoadElement(int index) override;

    // A new mode starts from its own constants in every field.
    void OnSelchangeMode();

    // Fields 1 to 5, then field 7; field 6 is the scale or ramp time.
    std::array<CAnalogOperandField, 5> m_levels;
    CRampTimeField m_scaleOrTime;
    CAnalogOperandField m_offset;
    CMarkerCoilField m_marker;

private:
    void ShowMode(int mode);
    void ShowFields(BYTE* record, int mode);
    void ShowRunningValues(int index, int mode);

    DECLARE_MESSAGE_MAP()
};
