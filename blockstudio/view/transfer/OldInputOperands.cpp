// The input operands of the frames that the download for older firmware
// sends: which operand drives each connected input, written where the
// frame's slot table puts it.
#include "view/transfer/CDownloadRecordBuilder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/transfer/COldBlockRecord.h"
#include "view/transfer/CRecordFields.h"
#include "view/transfer/InputSources.h"
#include "view/transfer/OldInputSlots.h"

#include <algorithm>
#include <cstdlib>

namespace {

const CString kNoOperand = " ";

CString LastTwoOf(const char* format, int number)
{
    CString text;
    text.Format(format, number);
    return text.Right(2);
}

// The operand text of a source item by its number; timers by the output that
// drives the input.
CString OperandOfSource(const CItemBase& item, int output)
{
    const CString lastTwo = item.m_strName.Right(2);
    switch (item.m_nType) {
    case BlockType::AnalogInput: return "A" + lastTwo;
    case BlockType::VInput: return "V" + lastTwo;
    case BlockType::AtInput: return "AT" + lastTwo;
    case BlockType::Timer: {
        const auto& timer = static_cast<const CTimer&>(item);
        return "T" + LastTwoOf("%.2d", output == 2 ? timer.m_nNumber2 : timer.m_nNumber);
    }
    case BlockType::Counter: return "C" + LastTwoOf("%.2X", static_cast<const CCounter&>(item).m_nNumber);
    case BlockType::DataRegister: return "DR" + LastTwoOf("%.2X", static_cast<const CDR&>(item).m_nNumber);
    default: return kNoOperand;
    }
}

// A split point's label holds the real source's name, a slash and the
// ordinal of its output, counted from 1 where the output's own label counts
// from 0; without a slash the output is the first one.
int OutputOfSplitLabel(const CString& label)
{
    const int slash = label.Find('/');
    return slash < 0 ? 1 : std::atoi(label.Mid(slash + 1)) - 1;
}

CString NameOfSplitLabel(const CString& label)
{
    const int slash = label.Find('/');
    return slash < 0 ? label : label.Left(slash);
}

// The item whose output drives a block's input, seen through a split
// point, and the label of that output; no item when there is none.
struct DrivingOutput {
    const CItemBase* item = nullptr;
    int output = 0;
};

DrivingOutput FindDrivingOutput(CPinList& pins, const CItemList& items, const CString& blockName,
                                int ordinal)
{
    const DrivenInput driven = FindDrivenInput(pins, blockName, ordinal);
    if (!driven.output)
        return {};
    const CItemBase* item = items.FindByName(driven.input->m_strSource);
    if (!item || item->m_nType != BlockType::SplitPoint)
        return { item, std::atoi(driven.output->m_strLabel) };
    return { items.FindByName(NameOfSplitLabel(item->m_strLabel)), OutputOfSplitLabel(item->m_strLabel) };
}

bool IsSecondTimerOutput(const DrivingOutput& source)
{
    return source.item && source.item->m_nType == BlockType::Timer && source.output == 2;
}

} // namespace

CString CDownloadRecordBuilder::GetOldAnalogSourceText(const CItemBase& block, int ordinal)
{
    const DrivingOutput source = FindDrivingOutput(m_Pins, m_Items, block.m_strName, ordinal);
    return source.item ? OperandOfSource(*source.item, source.output) : kNoOperand;
}

void CDownloadRecordBuilder::FillOldInputSlots(const CItemBase& block, const CString& name,
                                               BYTE* record, int commandIndex)
{
    for (const CPin* pin : ConnectedInputsOf(m_Pins, name)) {
        const int ordinal = std::atoi(pin->m_strLabel);
        const OldInputSlot slot = FindOldInputSlot(block, commandIndex, ordinal);
        if (!slot.found)
            continue;
        CRecordFields fields(record);
        if (slot.analog) {
            fields.Text(slot.pos, slot.pos + 2, GetOldAnalogSourceText(block, ordinal));
            fields.Blanks(slot.blankFirst, slot.blankLast);
            continue;
        }
        CString text = pin->m_strSource;
        if (!ResolveSplitPointSource(m_Items, text))
            continue;
        // The relay knows a timer's second output by the timer's second number.
        const DrivingOutput source = FindDrivingOutput(m_Pins, m_Items, name, ordinal);
        if (IsSecondTimerOutput(source))
            text = OperandOfSource(*source.item, source.output);
        if (slot.highSpeedLetter)
            fields.Char(slot.pos, 'I');
        if (block.m_nType == BlockType::Counter && text.Left(2) == "HS")
            fields.Text(slot.pos + 1, slot.pos + 2, text.Right(2));
        else if (!EncodeConstantOperand(record, text.Left(4), slot.pos)
                 && !EncodeConstantOperand(record, text.Left(3), slot.pos))
            fields.Text(slot.pos, slot.pos + 2, text);
    }
}

int CDownloadRecordBuilder::BuildOldBlockRecord(const CItemBase& block, BYTE* record)
{
    std::fill(record, record + kNewRecordBufferSize, BYTE(0));
    std::fill(record, record + COldBlockRecord::kFilledBytes, BYTE('0'));
    const RecordIndexes indexes = COldBlockRecord::Write(block, record);
    if (!indexes.send)
        return 0;
    FillOldInputSlots(block, block.m_strName, record, indexes.slots);
    COldBlockRecord::WriteFixedChannels(block, record);
    CRelayProtocol::FinishFrame(record, CRelayCommandTable::RequestLength(indexes.send));
    return indexes.send;
}
