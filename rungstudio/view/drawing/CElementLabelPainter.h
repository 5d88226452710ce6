#pragma once
// Paints the element label of one display line: a small box diagram hung off
// the right end of the rung's coil cell, with the element's mode, inputs,
// set values and, while the program runs on the PC or is monitored, the
// values in force. Positions are offsets (dx, dy) from the grid origin and
// the top of the display line's band, as for the 6-cell layout; the 4-cell
// layout moves every label 248 pixels to the left. The painter only reads
// the view; its pens belong to the caller. Kinds are painted by the files
// LabelTimerCounter.cpp, LabelSwitchingElements.cpp and LabelValueElements.cpp.
#include "core/CString.h"
#include "core/Types.h"

#include <string>

class CDC;
class CPen;
class CQM5LADDERView;

class CElementLabelPainter {
public:
    struct Pens {
        CPen* thin;
        CPen* thick;
    };
    // x0: where the labels' offsets count from (the grid origin, 248 less
    // in the 4-cell layout); station: the document's station number.
    CElementLabelPainter(const CQM5LADDERView& view, CDC* dc, const Pens& pens, int x0, int station);

    // The label of the coil cell c0 c1 c2 c3 on display line `line`.
    void PaintLine(int line, const char* coil);

    // Texts of the labels, shared by the kinds.
    // An operand by its letter and number byte; 'L', 'o' reads "Low".
    static CString PairText(BYTE letter, BYTE number, bool lowerDigits = false);
    // A text of exactly `width` characters gets a blank in front.
    static CString PadTo(const CString& text, int width);
    static CString Number(const char* format, int value);

private:
    bool Online() const;
    // Drawing at label offsets.
    void Text(int dx, int dy, const CString& text, bool magenta = false);
    // Signs beyond the program's character set (arrows).
    void Text(int dx, int dy, const std::wstring& signs);
    void HLine(int dxFrom, int dxTo, int dy);
    void VLine(int dx, int dyFrom, int dyTo);
    void Bracket(int dx, int tickFrom, int tickTo);
    void DrawFrameAndName(const char* coil);
    void DrawSecondBox(const CString& name);
    // The set value of bytes a, b, c of a record in the given width and form.
    static CString ValueText(const BYTE* record, int a, int b, int c, int width, int form);

    void DrawTimer(int n);
    CString TimerPreset(const BYTE* record, int n, int base) const;
    CString TimerCurrent(int n, int base) const;
    void DrawCounter(int n);
    void DrawCounterMode8(const BYTE* record, int n);
    void DrawComparator(int n);
    void DrawClock(int n);
    void DrawHmi(int n);
    void DrawDataLink(int n);
    void DrawShiftRegister(int n);
    void DrawPwm(int n);
    void DrawArithmetic(int kind, int n);
    void DrawPid(int n);
    void DrawMultiplexer(int n);
    void DrawRamp(int n);
    void DrawRampFurtherValues(const BYTE* record, int n, int mode);
    void DrawDataRegister(int n);
    void DrawModbus(int n);
    void DrawOutputLines(const CString& output, bool twice);

    const CQM5LADDERView& m_view;
    CDC* m_dc;
    Pens m_pens;
    int m_x0;
    int m_nStation;
    int m_nLineTop = 0;   // 62 x the display line
};
