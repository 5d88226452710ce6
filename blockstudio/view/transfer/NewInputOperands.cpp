// The input operand slots of the records that the newer download sends:
// which operand drives each connected input, written where the record's
// slot table puts it.
#include "view/transfer/CDownloadRecordBuilder.h"

#include "blocks/CItemBase.h"
#include "view/transfer/CNewBlockRecord.h"
#include "view/transfer/CRecordFields.h"
#include "view/transfer/InputSources.h"
#include "view/transfer/NewInputSlots.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The widest operand text ("B012", "AQ01"); no slot takes more.
constexpr int kSlotWidth = 4;

bool BeginsWith(const CString& text, const char* prefix)
{
    return text.Left(int(std::strlen(prefix))) == prefix;
}

// A high-speed input gives only its two digits, after the slot's first
// byte; High and Low give their constant forms. TRUE when one of them
// wrote the slot.
bool WriteSpecialText(BYTE* record, const CString& text, int pos, int commandIndex)
{
    if (TakesHighSpeedDigits(commandIndex) && BeginsWith(text, "HS")) {
        CRecordFields(record).Text(pos + 1, pos + 2, text.Right(2));
        return true;
    }
    return CDownloadRecordBuilder::EncodeConstantOperand(record, text.Left(4), pos)
        || CDownloadRecordBuilder::EncodeConstantOperand(record, text.Left(3), pos);
}

void WritePlain(BYTE* record, const CString& text, int pos, int commandIndex)
{
    CRecordFields fields(record);
    const int length = text.GetLength();
    for (int i = 0; i < 3; ++i)
        fields.Char(pos + i, i < length ? text[i] : ' ');
    if (length >= kSlotWidth)
        fields.Char(pos + 3, text[3]);
    else if (BlanksFourthByte(commandIndex))
        fields.Char(pos + 3, ' ');
}

void WriteText(BYTE* record, const CString& text, const InputSlot& slot, int commandIndex)
{
    CRecordFields fields(record);
    switch (slot.kind) {
    case SlotKind::Plain:
    case SlotKind::LinkedPlain:
        WritePlain(record, text, slot.pos, commandIndex);
        break;
    case SlotKind::Padded:
        fields.Blanks(slot.pos, slot.pos + kSlotWidth - 1);
        fields.Text(slot.pos, slot.pos + kSlotWidth - 1, text);
        break;
    case SlotKind::Whole:
    case SlotKind::LinkedWhole:
        fields.Text(slot.pos, slot.pos + kSlotWidth - 1, text);
        break;
    case SlotKind::None:
        break;
    }
}

bool IsLinkedValue(const InputSlot& slot)
{
    return slot.kind == SlotKind::LinkedPlain || slot.kind == SlotKind::LinkedWhole;
}

// A linked value: its flag, the blanked bytes, then the operand text of its
// source without a leading blank.
void WriteLinkedValue(BYTE* record, CString text, const InputSlot& slot, int commandIndex)
{
    if (!text.IsEmpty() && text[0] == ' ')
        text = text.Mid(1);
    CRecordFields fields(record);
    fields.Char(slot.flag, '1');
    fields.Blanks(slot.blankFirst, slot.blankLast);
    if (TestsLinkedText(commandIndex) && WriteSpecialText(record, text, slot.pos, commandIndex))
        return;
    WriteText(record, text, slot, commandIndex);
}

} // namespace

BOOL CDownloadRecordBuilder::EncodeConstantOperand(BYTE* record, const CString& text, int position)
{
    const char* constant = text == "High" ? "HHH" : text == "Low" ? "LLL" : nullptr;
    if (!constant)
        return FALSE;
    CRecordFields(record).Text(position, position + 2, constant);
    return TRUE;
}

void CDownloadRecordBuilder::FillNewInputSlots(const CItemBase& block, const CString& name,
                                               BYTE* record, int commandIndex)
{
    for (const CPin* pin : ConnectedInputsOf(m_Pins, name)) {
        const int ordinal = std::atoi(pin->m_strLabel);
        const InputSlot slot = FindNewInputSlot(block, commandIndex, ordinal);
        if (slot.kind == SlotKind::None)
            continue;
        if (slot.highSpeedLetter)
            record[slot.pos] = 'I';
        if (IsLinkedValue(slot)) {
            WriteLinkedValue(record, GetInputSourceText(block, ordinal), slot, commandIndex);
            continue;
        }
        CString source = pin->m_strSource;
        if (!ResolveSplitPointSource(m_Items, source))
            continue;
        // The relay knows a timer's second output by a name of its own.
        const CString operand = GetInputSourceText(block, ordinal);
        if (!operand.IsEmpty() && operand[0] == 'b')
            source = operand;
        if (!WriteSpecialText(record, source, slot.pos, commandIndex))
            WriteText(record, source, slot, commandIndex);
    }
}

int CDownloadRecordBuilder::BuildNewBlockRecord(const CItemBase& block, BYTE* record)
{
    std::fill(record, record + kNewRecordBufferSize, BYTE('0'));
    const RecordIndexes indexes = CNewBlockRecord::Write(block, record);
    if (!indexes.send)
        return 0;
    FillNewInputSlots(block, block.m_strName, record, indexes.slots);
    CRelayProtocol::FinishFrame(record, CRelayCommandTable::RequestLength(indexes.send));
    return indexes.send;
}
