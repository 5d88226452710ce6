// After blocks are deleted, renumbered or switch modes, the value fields of
// an HMI screen that name a block no longer there are blanked. A removed
// field cannot come back: the user inserts it again in the HMI editor.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/CHmiScreenReader.h"
#include "blocks/hmi/HmiFieldBlocks.h"

#include <algorithm>

namespace {

using namespace HmiFieldBlocks;

const int kColumns = CHmiScreenReader::kColumns;
const int kClockParameterRows = 3;

void Blank(CHMI& hmi, int first, int count)
{
    std::fill(hmi.m_chText + first, hmi.m_chText + first + count, ' ');
}

// A timer that still has the time, a timer without preset never.
bool TimerStays(const std::deque<CItemBase*>& items, int n)
{
    return std::any_of(items.begin(), items.end(), [n](const CItemBase* item) {
        const auto* timer = dynamic_cast<const CTimer*>(item);
        return timer && timer->m_nMode != CTimer::kNoPresetMode && TimerTime(*timer, n) != 0;
    });
}

// The first block of the kind with the number decides; modes that lack the
// row's value (a counter's compare values outside mode 7, a comparator's
// second input from mode 3 on) end the search with no match.
bool NumberedRowStays(const std::deque<CItemBase*>& items, char letter, int n, int sub)
{
    const int type = FunctionBlockType(letter);
    for (const CItemBase* item : items) {
        if (item->m_nType != type || BlockNumber(*item) != n)
            continue;
        if (const auto* counter = dynamic_cast<const CCounter*>(item)) {
            if (counter->m_nMode == CCounter::kNoPresetMode)
                continue;
            return counter->m_nMode == CCounter::kIntervalMode || sub < 2;
        }
        if (const auto* clock = dynamic_cast<const CRTC*>(item)) {
            if (clock->m_nMode == CRTC::kZeroMode)
                continue;
            return true;
        }
        if (const auto* compare = dynamic_cast<const CAnalogCompare*>(item)) {
            if (compare->m_nMode == CAnalogCompare::kZeroMode)
                continue;
            return compare->m_nMode < 3 || sub != 2;
        }
        return true;
    }
    return false;
}

} // namespace

int CBlockRelayPanel::HasItemNamed(const CString& name, int type)
{
    return std::any_of(m_program.m_Items.m_items.begin(), m_program.m_Items.m_items.end(), [&](const CItemBase* item) {
        return item->m_nType == type && item->m_strName == name;
    });
}

void CBlockRelayPanel::UpdateHmiTexts(int n)
{
    CString name;
    name.Format("H%.2X", unsigned(n));
    for (CItemBase* item : m_program.m_Items.m_items) {
        auto* hmi = dynamic_cast<CHMI*>(item);
        if (!hmi || item->m_strName != name)
            continue;
        const CHmiScreenReader reader(hmi->m_chText, [this](int number) {
            return CounterFieldWidthOf(m_program.m_Items.m_items, number);
        });
        for (int row = 0; row < CHmiScreenReader::kRows; ++row)
            for (const HmiElement& element : reader.ReadRow(row))
                CheckHmiField(*hmi, element);
    }
}

void CBlockRelayPanel::CheckHmiField(CHMI& hmi, const HmiElement& field)
{
    const bool row = field.kind == HmiElement::RowField;
    if (!row && field.kind != HmiElement::InlineField)
        return;
    const std::deque<CItemBase*>& items = m_program.m_Items.m_items;
    const int n = FieldNumber(field);
    bool stays = true;
    if (const int type = BitOperandType(field.letter))
        stays = HasItemNamed(CString(field.letter) + field.digits[0] + field.digits[1], type);
    else if (field.letter == 'T')
        stays = TimerStays(items, n);
    else if (field.letter == 'C' && !row)
        stays = CounterModeOf(items, n) >= 0;
    else if (field.letter == 'D' || (row && (field.letter == 'C' || field.letter == 'R' || field.letter == 'G')))
        stays = NumberedRowStays(items, field.letter, n, field.sub);
    if (stays)
        return;
    // A clock's parameter field is three rows high.
    const bool clockParameters = row && field.letter == 'R' && field.IsParameterRow();
    const int rows = clockParameters ? std::min(kClockParameterRows, CHmiScreenReader::kRows - field.Row()) : 1;
    Blank(hmi, field.cell, row ? rows * kColumns : field.width);
}
