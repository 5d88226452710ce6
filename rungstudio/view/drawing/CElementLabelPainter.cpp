// The label's frame, its name, the second box of two-box elements, the
// drawing at label offsets and the texts every kind shares; the choice of
// kind for a coil cell.
#include "view/drawing/CElementLabelPainter.h"

#include "view/CQM5LADDERView.h"

#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"

#include "gdi/CDC.h"
#include "gdi/CPen.h"

#include <cstring>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kMagenta = RGB(255, 0, 255);

// Coil letters that name no element with a label of its own.
bool IsPlainCoilLetter(char c1)
{
    // Only the second character is tested, because one-letter elements keep their letter there and
    // the first character matters only for two-letter kinds.
    return c1 == ' ' || c1 == 'Y' || c1 == 'Q' || c1 == 'M' || c1 == 'N' || c1 == '\0';
}

bool IsTwoLetterKind(char c0, char c1)
{
    static const char* const kPairs[] = {"AS", "AR", "MD", "MX", "MU", "PI", "DR"};
    for (const char* pair : kPairs)
        if (pair[0] == c0 && pair[1] == c1)
            return true;
    return false;
}

// The element number of the two digits, -1 when either is not hexadecimal.
int ElementNumber(char high, char low)
{
    const int h = HexDigitValue(high);
    const int l = HexDigitValue(low);
    // The digits "1A" give 16 * 1 + 10 = 26.
    return h < 0 || l < 0 ? -1 : 16 * h + l;
}

} // namespace

CElementLabelPainter::CElementLabelPainter(const CQM5LADDERView& view, CDC* dc, const Pens& pens, int x0,
                                           int station)
    : m_view(view), m_dc(dc), m_pens(pens), m_x0(x0), m_nStation(station)
{
}

bool CElementLabelPainter::Online() const
{
    return m_view.m_bMonitoring || m_view.m_bSimulating;
}

void CElementLabelPainter::PaintLine(int line, const char* coil)
{
    m_nLineTop = 62 * line;
    if (!IsPlainCoilLetter(coil[1]))
        DrawFrameAndName(coil);
    const int n = ElementNumber(coil[2], coil[3]);
    // The frame drawing also ends with the thick pen, but it is skipped for plain letters, so the
    // pen is selected here for either path.
    m_dc->SelectObject(m_pens.thick);
    switch (ElementKindFromName(coil[0], coil[1])) {
    case kKindTimer: DrawTimer(n); break;
    case kKindCounter: DrawCounter(n); break;
    case kKindCompare: DrawComparator(n); break;
    case kKindClock: DrawClock(n); break;
    case kKindHmi: DrawHmi(n); break;
    case kKindDataLink: DrawDataLink(n); break;
    case kKindPwm: DrawPwm(n); break;
    // Both arithmetic kinds share one method, which is told the kind so that it can tell them
    // apart.
    case kKindAddSub:
    case kKindMulDiv: DrawArithmetic(ElementKindFromName(coil[0], coil[1]), n); break;
    case kKindPid: DrawPid(n); break;
    case kKindMux: DrawMultiplexer(n); break;
    case kKindRamp: DrawRamp(n); break;
    case kKindShift: DrawShiftRegister(n); break;
    case kKindDataReg: DrawDataRegister(n); break;
    case kKindModbus: DrawModbus(n); break;
    default: break;
    }
}

// Text that is not magenta takes the colour already set in the context, which the caller has made
// black; a magenta text therefore puts black back after itself.
void CElementLabelPainter::Text(int dx, int dy, const CString& text, bool magenta)
{
    if (magenta)
        m_dc->SetTextColor(kMagenta);
    m_dc->TextOut(m_x0 + dx, m_nLineTop + dy, text);
    if (magenta)
        m_dc->SetTextColor(kBlack);
}

void CElementLabelPainter::Text(int dx, int dy, const std::wstring& signs)
{
    m_dc->TextOutW(m_x0 + dx, m_nLineTop + dy, signs);
}

void CElementLabelPainter::HLine(int dxFrom, int dxTo, int dy)
{
    m_dc->MoveTo(m_x0 + dxFrom, m_nLineTop + dy);
    m_dc->LineTo(m_x0 + dxTo, m_nLineTop + dy);
}

void CElementLabelPainter::VLine(int dx, int dyFrom, int dyTo)
{
    m_dc->MoveTo(m_x0 + dx, m_nLineTop + dyFrom);
    m_dc->LineTo(m_x0 + dx, m_nLineTop + dyTo);
}

// A bracket's upright at dx from dy 30 to 72 with its two ticks.
void CElementLabelPainter::Bracket(int dx, int tickFrom, int tickTo)
{
    // The tick range decides which way the bracket opens: 698 to 703 runs right from an upright at
    // 698, while 749 to 755 runs left from one at 755.
    VLine(dx, 30, 72);
    HLine(tickFrom, tickTo, 30);
    HLine(tickFrom, tickTo, 72);
}

void CElementLabelPainter::DrawFrameAndName(const char* coil)
{
    m_dc->SelectObject(m_pens.thin);
    // A short stub joins the coil cell to the box. The box is 62 high, the same as a display line,
    // but hangs 20 lower, so its bottom at 82 falls on the top edge of a box on the next line.
    HLine(662, 672, 51);
    VLine(672, 20, 82);
    HLine(672, 788, 20);
    HLine(672, 788, 82);
    VLine(788, 20, 82);

    m_dc->SelectObject(m_pens.thick);
    CString name;
    // The G label has its brackets 5 to 6 pixels further right and its name at 763 instead of 760,
    // so it is finished here and skips the common drawing.
    if (coil[1] == 'G') {
        Bracket(704, 703, 708);
        Bracket(760, 754, 760);
        HLine(760, 764, 51);
        name.Format("G%c%c", coil[2], coil[3]);
        Text(763, 43, name);
        return;
    }
    Bracket(698, 698, 703);
    Bracket(755, 749, 755);
    HLine(755, 759, 51);
    // A cell "AS01" is named with all four characters; " T01" drops its first one and reads "T01".
    if (IsTwoLetterKind(coil[0], coil[1]))
        name.Format("%c%c%c%c", coil[0], coil[1], coil[2], coil[3]);
    else
        name.Format("%c%c%c", coil[1], coil[2], coil[3]);
    Text(760, 43, name);
}

void CElementLabelPainter::DrawSecondBox(const CString& name)
{
    m_dc->SelectObject(m_pens.thin);
    // No left side is drawn, since the first box's right side at 788 already closes this one.
    HLine(787, 897, 20);
    HLine(787, 897, 82);
    VLine(897, 20, 82);
    m_dc->SelectObject(m_pens.thick);
    // This left bracket is drawn piece by piece because its upper tick starts one pixel before the
    // lower one, and Bracket gives both ticks the same range.
    VLine(812, 30, 72);
    HLine(811, 817, 30);
    HLine(812, 817, 72);
    Bracket(863, 857, 863);
    HLine(863, 867, 51);
    Text(866, 43, name);
}

// The output pin of the first box, and of the second one too.
void CElementLabelPainter::DrawOutputLines(const CString& output, bool twice)
{
    // The pin sits 12 above the line that leads to the name at 51. The second box repeats pin and
    // text 108 further right: 755 becomes 863 and 759 becomes 867.
    HLine(755, 759, 39);
    if (twice)
        HLine(863, 867, 39);
    Text(759, 32, output);
    if (twice)
        Text(867, 32, output);
}

CString CElementLabelPainter::PairText(BYTE letter, BYTE number, bool lowerDigits)
{
    // This has to come before the formatting, which would show the byte 'o' as its hexadecimal
    // code and give "L6F". An ordinary pair such as 'M' and 10 gives "M0A", or "M0a" with lower
    // digits.
    if (letter == 'L' && number == 'o')
        return "Low";
    CString text;
    text.Format(lowerDigits ? "%c%.2x" : "%c%.2X", letter, number);
    return text;
}

CString CElementLabelPainter::PadTo(const CString& text, int width)
{
    // With width 4, "1234" becomes five characters long, while "123" and "12345" come back
    // unchanged.
    return text.GetLength() == width ? " " + text : text;
}

CString CElementLabelPainter::Number(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString CElementLabelPainter::ValueText(const BYTE* record, int a, int b, int c, int width, int form)
{
    // The three bytes need not be neighbours in the record, so they are gathered in the order a,
    // b, c into the array that the formatter takes.
    const BYTE field[3] = {record[a], record[b], record[c]};
    return FormatProgramOperand(field, width, form);
}
