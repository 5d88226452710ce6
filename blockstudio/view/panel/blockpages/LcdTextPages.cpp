// The pages of the HMI, PWM, shift and data-link blocks, with the value the
// keys step shown in place of the stored one.
#include "view/panel/blockpages/BlockPageLayouts.h"

#include "view/panel/blockpages/BlockPageMarks.h"
#include "view/panel/blockpages/BlockPageTexts.h"
#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/LcdTextCells.h"

#include "blocks/CHMI.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

// Draws four kinds of block page by putting glyphs at fixed cells through the page writer. Where a
// page can be edited, the value to show is settled first, either the one being stepped or the
// stored one, and the fields are written from it afterwards. The blocks are passed as const, so
// stepping changes the picture and not the block. Modes, directions and operand kinds are counted
// from 1 on the page and from 0 in the block, hence the + 1 on stored values.
const int kPwmValueCells = PwmCells::kValueCells;

// The word and the name's last two characters after it.
void Title(CBlockPageWriter& page, int cell, const char* word, const CString& name)
{
    page.Text(cell, CString(word) + NameTail(name));
}

// A label's word and the colon after it.
void Caption(CBlockPageWriter& page, int cell, const char* word)
{
    // The length decides where the colon goes: "Mode" at cell 17 ends at 20, the colon takes 21,
    // and the value can start at 22.
    const CString text(word);
    page.Text(cell, text);
    page.Put(cell + text.GetLength(), LcdGlyph::Colon);
}

// The first character of the "%d" text.
void FirstDigit(CBlockPageWriter& page, int cell, int value)
{
    CString text;
    text.Format("%d", value);
    page.Text(cell, text, 1);
}

// A PWM value as the relay's page shows it: a constant in five digits, an
// operand by its family and number.
CString PwmValueText(int value, int kind)
{
    // The operand forms are padded to five characters, so a shorter operand still fills the field.
    // Number 26 gives " V1A " for a V source, but "B026 " in the default case, which is decimal.
    CString text;
    switch (kind) {
    case kSourceConstant: text.Format("%.5d", value); break;
    case kSourceV: text.Format(" V%.2X ", unsigned(value)); break;
    case kSourceAnalogInput: text.Format(" A%.2X ", unsigned(value)); break;
    case kSourceAT: text.Format("AT%.2X ", unsigned(value)); break;
    case kSourceAQ: text.Format("AQ%.2X ", unsigned(value)); break;
    default: text.Format("B%.3d ", value); break;
    }
    return text;
}

void PwmValue(CBlockPageWriter& page, int cell, int value, int kind)
{
    // The limit keeps the text inside its field, 37-41 for the upper row and 53-57 for the lower
    // one.
    page.Text(cell, PwmValueText(value, kind), kPwmValueCells);
}

// A pulse-width channel's two times: TP and TT with the channel's digit.
void PwmChannelRow(CBlockPageWriter& page, int cell, const char* label, const CString& digit)
{
    // The label takes two cells, the digit the third and '=' the fourth. Channel 1 at cell 33
    // gives "TP1=" in 33-36, just before the value at 37.
    page.Text(cell, label);
    page.Text(cell + 2, digit, 1);
    page.Put(cell + PwmCells::kLabelEquals, LcdGlyph::Equals);
}

int ShiftLetter(int kind)
{
    // Kinds count from 1 here, which is the stored family plus 1. Any kind outside 1-3 is drawn as
    // 'N'.
    switch (kind) {
    case 1: return CharToGlyph('Q');
    case 2: return CharToGlyph('Y');
    case 3: return CharToGlyph('M');
    default: return CharToGlyph('N');
    }
}

// The data link's operand letter of kind 1-6; blank for any other.
int LinkLetter(int kind)
{
    static const char kLetters[] = "IXQYMN";
    return kind >= 1 && kind <= 6 ? CharToGlyph(kLetters[kind - 1]) : int(LcdGlyph::Blank);
}

} // namespace

CString NameTail(const CString& name)
{
    // A name shorter than two characters comes back whole.
    return name.Right(2);
}

void WriteHmiPage(CBlockPageWriter& page, const CHMI& hmi, int editValue)
{
    using namespace HmiCells;
    // A negative editValue means nothing is being stepped. Zero counts as a stepped value here,
    // unlike on the shift and data-link pages. A stored flag of 0 becomes mode 1, displayed.
    const int mode = editValue >= 0 ? editValue : hmi.m_nShowFlag + 1;
    Title(page, kName, "HMI", hmi.m_strName);
    Caption(page, kModeLabel, "Mode");
    page.Text(kMode, mode == 1 ? "1" : "2");
    if (mode != 1)
        page.Text(kNo, "No");
    page.Text(kDisplay, "Display");
}

void WritePwmPage(CBlockPageWriter& page, const CPWM& pwm, int outputNumber, int channel)
{
    using namespace PwmCells;
    Title(page, kName, "PWM", pwm.m_strName);
    CString mode;
    mode.Format("Mode:%d", pwm.m_nKind);
    page.Text(kMode, mode);
    // Kinds other than pulse width have a single pair of values, read from entry 0 and labelled PF
    // and PN. They return before the output and channel fields are written.
    if (pwm.m_nKind != CPWM::kPulseWidthKind) {
        page.Text(kTpLabel, "PF");
        page.Put(kTpLabel + kLabelEquals, LcdGlyph::Equals);
        PwmValue(page, kTpFirst, pwm.m_nPeriod[0], pwm.m_nPeriodSource[0]);
        page.Text(kTtLabel, "PN");
        page.Put(kTtLabel + kLabelEquals, LcdGlyph::Equals);
        PwmValue(page, kTtFirst, pwm.m_nWidth[0], pwm.m_nWidthSource[0]);
        return;
    }
    CString output;
    output.Format("Out:Q0%d", outputNumber);
    page.Text(kOutput, output);
    CString digit;
    digit.Format("%d", channel);
    page.Text(kSet, "SET");
    page.Text(kChannel, digit, 1);
    // Channels count from 1 and the arrays from 0, so channel 1 reads entry 0. A channel out of
    // range also reads entry 0, which keeps the index inside the arrays, while the digit on the
    // page stays the one passed in.
    const int i = channel >= 1 && channel <= CPWM::kStages ? channel - 1 : 0;
    PwmChannelRow(page, kTpLabel, "TP", digit);
    PwmValue(page, kTpFirst, pwm.m_nPeriod[i], pwm.m_nPeriodSource[i]);
    PwmChannelRow(page, kTtLabel, "TT", digit);
    PwmValue(page, kTtFirst, pwm.m_nWidth[i], pwm.m_nWidthSource[i]);
}

void WriteShiftPage(CBlockPageWriter& page, const CShift& shift, int cursorCell, int editValue)
{
    using namespace ShiftCells;
    // The cursor's cell tells which field editValue belongs to. On any other cell, or with a value
    // of 0 or less, the stored value is shown.
    const int kind = cursorCell == kKind && editValue > 0 ? editValue : shift.m_nFamily + 1;
    const int count = cursorCell == kCount && editValue > 0 ? editValue : shift.m_nBits;
    Title(page, kName, "Shift", shift.m_strName);
    Caption(page, kTypeLabel, "Type");
    page.Put(kKind, ShiftLetter(kind));
    page.HexNumber(kFirst, shift.m_nFirst);
    page.Put(kRange, BlockPageMark::Range);
    // The end of the run repeats the shown kind, so both letters change together while the kind is
    // stepped.
    page.Put(kLastKind, ShiftLetter(kind));
    // The run's end follows the stored count, also while another is stepped.
    page.HexNumber(kLast, shift.m_nFirst + shift.m_nBits - 1);
    Caption(page, kCountLabel, "Num");
    FirstDigit(page, kCount, count);
}

void WriteDataLinkPage(CBlockPageWriter& page, const CLink& link, int cursorCell, int editValue)
{
    using namespace DataLinkCells;
    // At most one field takes the stepped value, the one whose key cell holds the cursor; the rest
    // keep their stored values.
    const auto shown = [cursorCell, editValue](int cell, int stored) {
        return cursorCell == cell && editValue > 0 ? editValue : stored;
    };
    const int direction = shown(kDirection, link.m_nMode + 1);
    const int count = shown(kCount, link.m_nCount);
    const int kind = shown(kKind, link.m_nFamily + 1);
    // The local number is keyed by its last cell, 37, and the remote one by its first, 40.
    // GetPanelFieldValue uses the same two cells, so a change here must be made there too.
    const int local = shown(kLocalFirstEnd, link.m_nFirst);
    const int remote = shown(kRemoteFirst, link.m_nLinkBit);
    // The arrow follows the shown direction, so it turns at once when the direction is stepped.
    const int arrow = direction == 1 ? BlockPageMark::LinkToWords : BlockPageMark::LinkToLocal;
    page.Text(kIo, "I");
    page.Put(kIo + 1, BlockPageMark::Slash);
    page.Text(kIo + 2, "O");
    Title(page, kName, "Link", link.m_strName);
    Caption(page, kModeLabel, "Mode");
    page.Text(kDirection, direction == 1 ? "1" : "2");
    Caption(page, kCountLabel, "Num");
    FirstDigit(page, kCount, count);
    page.Put(kKind, LinkLetter(kind));
    page.Text(kLocalFirst, TwoDigitText(local));
    page.Put(kArrow, arrow);
    page.Text(kWord, "W");
    page.Text(kRemoteFirst, TwoDigitText(remote));
    page.Put(kLastKind, LinkLetter(kind));
    // Both ends are worked out from the shown values, so they move while a start or the count is
    // stepped. A local start of 1, a remote start of 5 and a count of 4 end at 4 and 8.
    page.Text(kLocalLast, TwoDigitText(local + count - 1));
    page.Put(kLastArrow, arrow);
    page.Text(kLastWord, "W");
    page.Text(kRemoteLast, TwoDigitText(remote + count - 1));
}
