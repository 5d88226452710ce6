#pragma once
// What the add/subtract and multiply/divide pages share: three analog
// operands (kind list, constant edit and register number edit each, the
// unused edit disabled), the marker coil raised on an overflow, its second
// entry (list 1229, edit 1230), and while the program runs the element's
// result and live values.
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CMarkerCoilField.h"
#include "dialogs/element/fields/CMarkerEntryField.h"

#include <array>

// The live values of an element: its result and its three operands.
struct ArithmeticLive {
    int nResult;
    int nValues[3];
};

class CArithmeticPageDlg : public CElementPageDlg {
public:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;

    std::array<CAnalogOperandField, 3> m_operands;
    CMarkerCoilField m_marker;
    CMarkerEntryField m_markerEntry;
    CString m_strResult;

protected:
    // A page of `kind` from template `nIDTemplate`; choosing the constant
    // entry of a kind list gives the constant `neutral`.
    CArithmeticPageDlg(UINT nIDTemplate, int kind, int neutral, CMarkerEntryField::ListChoice markerListChoice);

    // The element's live values from the view's run state.
    virtual ArithmeticLive LiveValues(int index) const = 0;

private:
    BYTE* RecordOf(int index);
    void FillLists();
    void ShowLiveValues(int index);
};
