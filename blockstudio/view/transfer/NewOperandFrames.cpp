// The operand records of the newer download ("OW"): outputs and markers,
// data links, text screens, PWM outputs and shift registers; and the frame
// of an analog output ("PW").
#include "view/transfer/CNewProgramDownload.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CRecordFields.h"

#include <algorithm>

namespace {

constexpr int kTextBytes = CHMI::kCells;
constexpr int kTextAt = 15;
constexpr int kPwmFieldWidth = 6;
constexpr BYTE kValueMarkerLow = 0xF0;
constexpr BYTE kValueMarkerShort = 0xF2;

char FamilyLetter(int family, const char* letters)
{
    for (int i = 0; letters[i]; ++i) {
        if (i == family)
            return letters[i];
    }
    return 0;
}

// The length of the value field that starts at text[i], 0 for none: 0xF0
// and 0xF1 with 'O' or 'W' 16 bytes, 0xF2 with 'W' 7 and with 'O' 6.
int ValueFieldLength(const BYTE* text, int i, int end)
{
    if (i + 1 >= end)
        return 0;
    const BYTE marker = text[i];
    const BYTE letter = text[i + 1];
    if ((marker == kValueMarkerLow || marker == kValueMarkerLow + 1) && (letter == 'O' || letter == 'W'))
        return 16;
    if (marker == kValueMarkerShort)
        return letter == 'W' ? 7 : letter == 'O' ? 6 : 0;
    return 0;
}

// Relays before 3.09 take no value fields in a text screen: they go blank.
void BlankValueFields(BYTE* frame)
{
    const int end = kTextAt + kTextBytes;
    for (int i = kTextAt; i < end;) {
        const int length = ValueFieldLength(frame, i, end);
        if (length == 0) {
            ++i;
            continue;
        }
        CRecordFields(frame).Blanks(i, std::min(i + length, end) - 1);
        i += length;
    }
}

// The operand text of a PWM value whose source is not a constant.
CString PwmOperandText(int kind, int value, bool withoutPrefix)
{
    static const char* const kPrefixes[] = { "", "", "V", "A", "AT", "AQ", "B" };
    const bool known = kind >= 2 && kind <= 6;
    CString text;
    if (known && kind == 6)
        text.Format("B%.3d", value);
    else if (known)
        text.Format("%s%.2X", kPrefixes[kind], unsigned(value));
    else if (withoutPrefix)
        text.Format("%.2X", unsigned(value));
    return text;
}

// A PWM value field: '0' and the value for a constant, '1' and the operand
// text padded with blanks for a source.
void WritePwmField(CRecordFields& fields, int at, int textWidth, int kind, int value,
                   bool withoutPrefix)
{
    const int last = at + textWidth;
    fields.Char(at, kind == 0 ? '0' : '1');
    if (kind == 0) {
        fields.Decimal(at + 1, last, value);
        return;
    }
    fields.Blanks(at + 1, last);
    fields.Text(at + 1, last, PwmOperandText(kind, value, withoutPrefix));
}

} // namespace

int CNewProgramDownload::EncodeOperand(const CItemBase& item)
{
    switch (item.m_nType) {
    case BlockType::Output:
    case BlockType::Marker:
    case BlockType::NMarker:
    case BlockType::YOutput: return EncodeCoil(item);
    case BlockType::DataLink: return EncodeDataLink(item);
    case BlockType::Hmi: return EncodeTextScreen(item);
    case BlockType::Pwm: return EncodePwm(item);
    case BlockType::Shift: return EncodeShift(item);
    default: return 0;
    }
}

void CNewProgramDownload::WriteOperandHead(const CItemBase& item, int lastBlank)
{
    StartFrame("OW");
    CRecordFields fields(m_Frame);
    fields.Text(7, 9, item.m_strName);
    fields.Blanks(10, lastBlank);
}

int CNewProgramDownload::EncodeCoil(const CItemBase& item)
{
    WriteOperandHead(item, 12);
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, RELAY_CMD_COIL_WRITE);
    return RELAY_CMD_COIL_WRITE;
}

int CNewProgramDownload::EncodeDataLink(const CItemBase& item)
{
    const auto& link = static_cast<const CLink&>(item);
    WriteOperandHead(item, 12);
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, RELAY_CMD_COIL_WRITE);
    CRecordFields fields(m_Frame);
    fields.Hex(14, link.m_nMode + 1);
    fields.Hex(15, link.m_nCount);
    if (const char letter = FamilyLetter(link.m_nFamily, "IXQYMN"))
        fields.Char(16, letter);
    fields.HexNumber(17, 18, link.m_nFirst);
    fields.TwoDigits(20, link.m_nLinkBit);
    return RELAY_CMD_DATA_LINK_WRITE;
}

int CNewProgramDownload::EncodeTextScreen(const CItemBase& item)
{
    const auto& screen = static_cast<const CHMI&>(item);
    WriteOperandHead(item, 12);
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, RELAY_CMD_TEXT_SCREEN_WRITE);
    CRecordFields(m_Frame).Hex(14, screen.m_nShowFlag + 1);
    for (int i = 0; i < kTextBytes; ++i)
        m_Frame[kTextAt + i] = BYTE(screen.m_chText[i]);
    if (m_Relay.firmware < 3.09f)
        BlankValueFields(m_Frame);
    return RELAY_CMD_TEXT_SCREEN_WRITE;
}

// Kind 1 carries the whole table of eight settings with four inputs; the
// pulse train one setting and one input.
int CNewProgramDownload::EncodePwm(const CItemBase& item)
{
    const auto& pwm = static_cast<const CPWM&>(item);
    const bool table = pwm.m_nKind == 1;
    WriteOperandHead(item, table ? 28 : 13);
    const int index = table ? RELAY_CMD_PWM_TABLE_WRITE : RELAY_CMD_PWM_WRITE;
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, index);
    CRecordFields fields(m_Frame);
    fields.Hex(14, pwm.m_nKind);
    fields.Hex(15, pwm.m_nOption);
    if (!table) {
        WritePwmField(fields, 16, 4, pwm.m_nWidthSource[0], pwm.m_nWidth[0], false);
        WritePwmField(fields, 21, 5, pwm.m_nPeriodSource[0], pwm.m_nPeriod[0], false);
        return index;
    }
    fields.Char(16, pwm.m_nStage == -1 ? '1' : CRelayProtocol::NibbleToHex(pwm.m_nStage + 1));
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        const int at = 29 + 2 * kPwmFieldWidth * stage;
        WritePwmField(fields, at, 5, pwm.m_nWidthSource[stage], pwm.m_nWidth[stage], true);
        WritePwmField(fields, at + kPwmFieldWidth, 5, pwm.m_nPeriodSource[stage],
                      pwm.m_nPeriod[stage], true);
    }
    return index;
}

int CNewProgramDownload::EncodeShift(const CItemBase& item)
{
    const auto& shift = static_cast<const CShift&>(item);
    WriteOperandHead(item, 17);
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, RELAY_CMD_SHIFT_WRITE);
    CRecordFields fields(m_Frame);
    fields.Hex(18, shift.m_nBits);
    const char letter = FamilyLetter(shift.m_nFamily, "QYM");
    fields.Char(19, letter ? letter : 'N');
    fields.HexNumber(20, 21, shift.m_nFirst);
    return RELAY_CMD_SHIFT_WRITE;
}

// The name, "01" and the set value, unless an input drives the output.
void CNewProgramDownload::EncodeAnalogOutput(const CItemBase& item)
{
    StartFrame("PW");
    CRecordFields fields(m_Frame);
    fields.Text(7, 10, item.m_strName);
    fields.Text(11, 12, "01");
    fields.Decimal(13, 19, static_cast<const CAQ&>(item).m_nOutput, 5);
    m_View.m_RecordBuilder.FillNewInputSlots(item, item.m_strName, m_Frame, RELAY_CMD_ANALOG_OUTPUT_WRITE);
}
