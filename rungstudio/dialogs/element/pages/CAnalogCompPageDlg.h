#pragma once
// The analog comparator page: the comparator's mode (0 to 7; 0 to 5 in a
// compact program) with its description, the values Ax and Ay (constants
// dd.dd or references), the reference value (an unsigned operand in
// hundredths), the option and the comparator's picture. Each mode leaves
// the values it does not compare disabled. While the program runs the page
// shows the live Ax, Ay and reference.
#include "dialogs/element/fields/CCompareValueField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CUnsignedOperandField.h"

#include "core/CRect.h"

#include "rungstudio_element_ids.h"

class CAnalogCompPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_G_PAGE };

    CAnalogCompPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;

    void OnSelchangeMode();
    void OnSelchangeOption();
    void OnPaint();

    int m_nMode = 0;
    int m_nOption = 2;
    // Where the picture is painted, in the page's client area.
    CRect m_rcPicture;
    CCompareValueField m_fieldAx;
    CCompareValueField m_fieldAy;
    CUnsignedOperandField m_fieldReference;
    CString m_strAxLive;
    CString m_strAyLive;

private:
    BYTE* RecordOf(int index);
    void FillLists();
    void ShowMode();
    void DisableByMode();
    void ShowLiveValues(int index);
    void Enable(std::initializer_list<int> ids, bool enable);

    DECLARE_MESSAGE_MAP()
};
