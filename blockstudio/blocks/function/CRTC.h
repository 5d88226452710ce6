#pragma once
// Real-time clock block: switches by weekday and time, or by date.
#include "blocks/CItemBase.h"

class CRTC : public CItemBase {
public:
    // Modes 0 (every day) and 1 (interval time) switch on and off by weekday
    // and time; 2 (interval month) by date; 3 by weekday and time with
    // seconds; 4 is shown as 0.
    static constexpr int kDateMode = 2;
    static constexpr int kSecondsMode = 3;
    static constexpr int kZeroMode = 4;

    CRTC();
    CItemBase* Clone() const override;
    // Both rebuild the summary of mode, number and switching points into
    // m_strExtra and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // The stored mode + 1, and 0 for mode 4.
    int GetShownMode() const;

    int m_nMode;
    int m_nOnWeekday;       // 0 Sunday to 6 Saturday
    int m_nOffWeekday;
    CString m_strOffYear;   // two-digit years of the dates
    CString m_strOnYear;
    int m_nOffDay;
    int m_nOffHour;
    int m_nOffMinute;       // in mode 3 the second of the on time
    int m_nOffMonth;
    int m_nOnDay;
    int m_nOnHour;
    int m_nOnMinute;
    int m_nOnMonth;
    int m_nNumber;          // clock number, from 1

private:
    CString BuildSummary() const;
};
