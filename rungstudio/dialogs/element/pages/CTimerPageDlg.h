#pragma once
// The timer page: a timer's mode, time base, preset (a constant or an
// operand) and reset contact, or, for a timer paired with the next one (mode
// 7), both timers' time bases and presets side by side. The page shows the
// timing chart of the mode and, while the program runs, the current times.
// Every change goes into the working block at once and the page shows the
// timer again from it.
#include "dialogs/element/pickers/CAnalogPickCombo.h"
#include "dialogs/element/fields/CContactField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "edits/CPointFillMaskedEdit.h"

#include "rungstudio_element_ids.h"

class CTimerPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_T_PAGE };

    CTimerPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void LoadElement(int index) override;
    // Shows the chosen timer as the program holds it, the shown one too:
    // every change not confirmed by OK is dropped.
    void OnSelchangeNumber() override;

    void OnSingleTimer();
    void OnTimerPair();
    void OnSelchangeMode();
    void OnSelchangeTimeBase();
    void OnSelchangePairTimeBase();
    void OnChangePresetOperand();
    void OnChangePairPresetOperand();
    void OnChangePreset();
    void OnChangePairPreset();
    void OnPaint();

    // The timing chart of the timer shown: the pair's, else its mode's.
    UINT DiagramBitmap() const;

    int m_nTimerMode = 0;
    int m_nTimeBase = 1;
    int m_nPairTimeBase = 1;
    // Single timer (0) or pair (3): the radio group, and the coil mode the
    // element dialog reads (a pair's cell toggles).
    int& m_nTimerKind;
    CAnalogPickCombo m_cbPresetSource;
    CAnalogPickCombo m_cbPairPresetSource;
    CPointFillMaskedEdit m_edPreset;
    CPointFillMaskedEdit m_edPairPreset;
    CString m_strPresetOperand;
    CString m_strPairPresetOperand;
    // The reset contact: its own in modes 2, 3, 4 and 6, a pair's partner.
    CContactField m_fieldReset;
    CString m_strValue;
    CString m_strPairValue;

    // The controls of one of the two timers the page shows.
    struct TimerSide {
        int nOffset;          // 0: T(n), 1: T(n+1)
        int nSource;
        int nPreset;
        int nOperand;
        int nBase;
        int nUnit;
        int nValueUnit;
    };
    static constexpr TimerSide kFirst{0, IDC_TIMER_SOURCE, IDC_TIMER_PRESET, IDC_TIMER_OPERAND,
                                      IDC_TIMER_BASE, IDC_TIMER_UNIT, IDC_TIMER_VALUE_UNIT};
    static constexpr TimerSide kSecond{1, IDC_PAIR_SOURCE, IDC_PAIR_PRESET, IDC_PAIR_OPERAND,
                                       IDC_PAIR_BASE, IDC_PAIR_UNIT, IDC_PAIR_VALUE_UNIT};

private:
    BYTE* Record(int offset);
    int LastNumber() const;
    void FillListsBySeries();
    void ShowPairControls(BOOL show);
    CString LoadPreset(const TimerSide& side, CString& operandText);
    void ShowPresetText(const TimerSide& side, const CString& text);
    void SetPresetMask(const TimerSide& side, int timeBase);
    void LoadResetContact(BYTE* record, BYTE* partner);
    void EnableByMode();
    void ShowUnits(const TimerSide& side);
    void ShowRunningValues();
    void ChooseSource(const TimerSide& side);
    void StorePresetOperand(const TimerSide& side, CString& shown);
    void StorePresetText(const TimerSide& side);
    void TakePickerChoice(const TimerSide& side);
    void Reload(int focusId = 0);
    void RepaintDiagram();

    CAnalogPickCombo& SourceList(const TimerSide& side);
    CPointFillMaskedEdit& PresetEdit(const TimerSide& side);


    DECLARE_MESSAGE_MAP()
};
