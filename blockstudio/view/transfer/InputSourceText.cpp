// The operand text of the source that feeds a numeric input, as the relay's
// records name it: a block by its name, an analog source by its family
// letters and number.
#include "view/transfer/CDownloadRecordBuilder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "view/transfer/InputSources.h"

#include <cstdlib>

namespace {

const CString kNoOperand = " ";

CString LastTwo(const CString& text)
{
    return text.Right(2);
}

CString NumberText(int number)
{
    CString text;
    text.Format("%.2X", unsigned(number));
    return LastTwo(text);
}

// The second output of a timer is named with a lower-case 'b'.
CString SecondTimerOutput(const CString& name)
{
    return "b" + name.Mid(1);
}

// The text a source item of an operand family gives; kNoOperand for items
// that name no operand.
CString OperandOfItem(const CItemBase& item)
{
    switch (item.m_nType) {
    case BlockType::AnalogInput: return " A" + LastTwo(item.m_strName);
    case BlockType::VInput: return " V" + LastTwo(item.m_strName);
    case BlockType::AtInput: return "AT" + LastTwo(item.m_strName);
    case BlockType::AqOutput: return "AQ" + LastTwo(item.m_strName);
    case BlockType::Counter:
        return " C" + NumberText(static_cast<const CCounter&>(item).m_nNumber);
    case BlockType::DataRegister:
        return "DR" + NumberText(static_cast<const CDR&>(item).m_nNumber);
    default: return kNoOperand;
    }
}

} // namespace

CString CDownloadRecordBuilder::GetInputSourceText(const CItemBase& block, int ordinal)
{
    const DrivenInput driven = FindDrivenInput(m_Pins, block.m_strName, ordinal);
    if (!driven.output)
        return kNoOperand;
    const int sourceOutput = std::atoi(driven.output->m_strLabel);
    const CString& source = driven.input->m_strSource;
    const bool isBlock = !source.IsEmpty() && source[0] == 'B';
    const CString named = isBlock ? source : kNoOperand;
    const CItemBase* item = m_Items.FindByName(source);
    if (!item)
        return named;
    if (item->m_nType == BlockType::Timer)
        return sourceOutput == 2 ? SecondTimerOutput(source) : named;
    if (isBlock)
        return named;
    if (item->m_nType == BlockType::SplitPoint)
        return OperandOfSplitPoint(item->m_strLabel);
    return OperandOfItem(*item);
}

// A split point passes on the text of its own source: the label's name
// (three characters, four for the A and B families).
CString CDownloadRecordBuilder::OperandOfSplitPoint(const CString& label)
{
    const bool longName = !label.IsEmpty() && (label[0] == 'A' || label[0] == 'B');
    const CString name = label.Left(longName ? 4 : 3);
    const CItemBase* item = m_Items.FindByName(name);
    if (item && item->m_nType == BlockType::Timer && label.GetLength() > 5
        && label[label.GetLength() - 1] == '3')
        return SecondTimerOutput(name);
    if (item && item->m_nType == BlockType::AnalogInput)
        return " A" + LastTwo(name);
    return name;
}
