#pragma once
// The value slider: a small window opened by a click on a V block (a
// decimal value 0 to 9.99, mode 3) or a 1 kHz input (a whole value 0 to
// 1000, mode 4) while simulating. Slider, spin button and edit move
// together and every change is written to the block at once.
#include "toolwindows/CShownValueEdit.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CVSliderDlg : public CDialog {
public:
    enum { IDD = IDD_VSLIDER };
    static constexpr int kDecimalMode = 3;
    static constexpr int kWholeMode = 4;

    CVSliderDlg();

    // The edit's mask, the range label and the controls' range from the
    // mode; the position from the value; then the display follows it.
    void SetupRange();
    BOOL OnInitDialog() override;

    int m_nPosition = 0;
    float m_fValue = 0.0f;
    int m_nMode = kDecimalMode;
    int m_nItem = -1;                 // the block's index in the view's list
    CTamblePCView* m_pView = nullptr;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnEditChange();

    DECLARE_MESSAGE_MAP()

private:
    // Slider and spin at the position; the value and the edit from it.
    void Synchronise();
    void WriteValue();
    int MaxPosition() const;
    int PositionOfValue(float value) const;

    CShownValueEdit m_edit;
};
