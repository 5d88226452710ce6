/*
 * Supplies the HMI text editor with its two lists: the blocks of the program that a screen can
 * show, and the value fields a chosen block offers. Blocks are gathered as item indexes in family
 * order; the row test, caption and icon then work on one block at a time, and its type and mode
 * pick the value-field rows. Nothing is kept between calls. The position of a value-field row
 * matters as much as its caption, because the dialog's insertion methods receive that index and
 * decide from it what to write.
 */
#include "dialogs/hmi/HmiBlockLists.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "dialogs/paramlist/ParamListOrder.h"
#include "dialogs/paramlist/ParamListTexts.h"
#include "diagram/CProgramDiagram.h"
#include "models/CResourceTable.h"

#include "fbd_block_list_ids.h"

#include <algorithm>

namespace {

// Highest modes that still get a row in the block list. They reach further than the value-field
// tables: timer mode 7, clock mode 4 and comparator mode 5 are listed but offer no value fields.
const int kLastTimerMode = 7;
const int kLastCounterMode = 8;
const int kLastClockMode = 4;
const int kLastCompareMode = 7;

bool IsReferableFunctionBlock(int type)
{
    return type == BlockType::Timer || type == BlockType::Counter || type == BlockType::Rtc
           || type == BlockType::AnalogCompare || type == BlockType::DataRegister;
}

// The inline field comes first and the whole-row field second; InsertOperandField tells them apart
// by index 0.
std::vector<HmiKindRow> OperandRows(UINT caption)
{
    return {{caption, false}, {caption, true}};
}

std::vector<HmiKindRow> TimerRows(int mode)
{
    // This mode has two times, so each kind appears twice: rows 0 and 1 are inline, 2 and 3 are
    // presets, 4 and 5 are current values. InsertTimerField works out the same layout from the row
    // index.
    if (mode == 6)
        return {{IDS_HMI_KIND_CURRENT_ON, false}, {IDS_HMI_KIND_CURRENT_OFF, false},
                {IDS_HMI_KIND_FLASH_ON, true},    {IDS_HMI_KIND_FLASH_OFF, true},
                {IDS_HMI_KIND_CURRENT_ON, true},  {IDS_HMI_KIND_CURRENT_OFF, true}};
    if (mode < 0 || mode > 5)
        return {};
    // Modes share a preset caption in pairs: 0 and 1 on delay, 2 and 3 off delay, 4 and 5 flash.
    const UINT preset = mode <= 1 ? IDS_HMI_KIND_ON_DELAY : mode <= 3 ? IDS_HMI_KIND_OFF_DELAY : IDS_HMI_KIND_FLASH;
    return {{IDS_HMI_KIND_CURRENT, false}, {preset, true}, {IDS_HMI_KIND_CURRENT, true}};
}

std::vector<HmiKindRow> CounterRows(int mode)
{
    // InsertCounterField writes rows 1 to 3 as sub-fields '1' to '3' and takes row 4 as the
    // current value, so this order is fixed.
    if (mode == CCounter::kIntervalMode)
        return {{IDS_HMI_KIND_CURRENT, false}, {IDS_HMI_KIND_FIXED, true}, {IDS_HMI_KIND_MAX, true},
                {IDS_HMI_KIND_MIN, true},      {IDS_HMI_KIND_CURRENT, true}};
    if (mode < 0 || mode > 6)
        return {};
    return {{IDS_HMI_KIND_CURRENT, false}, {IDS_HMI_KIND_PRESET, true}, {IDS_HMI_KIND_CURRENT, true}};
}

std::vector<HmiKindRow> CompareRows(int mode)
{
    static const UINT inputs[] = {IDS_HMI_KIND_A1, IDS_HMI_KIND_A2, IDS_HMI_KIND_A3, IDS_HMI_KIND_A4,
                                  IDS_HMI_KIND_A5, IDS_HMI_KIND_A6, IDS_HMI_KIND_A7, IDS_HMI_KIND_A8};
    if (mode < 0 || mode > kLastCompareMode || mode == 5)
        return {};
    // Eight inline inputs, then the parameters, then the same inputs as whole-row fields. Modes 0
    // to 2 include Ay and give 19 rows with the reference at index 10; the others give 18 with the
    // reference at index 9.
    std::vector<HmiKindRow> rows;
    for (UINT input : inputs)
        rows.push_back({input, false});
    rows.push_back({IDS_HMI_KIND_AX, true});
    if (mode <= 2)
        rows.push_back({IDS_HMI_KIND_AY, true});
    rows.push_back({IDS_HMI_KIND_REF, true});
    for (UINT input : inputs)
        rows.push_back({input, true});
    return rows;
}

} // namespace

std::deque<int> BuildHmiReferenceOrder(const CParamListScope& scope)
{
    std::deque<int> order;
    if (!scope.pDiagram)
        return order;
    for (int family : {CResourceTable::FAMILY_I, CResourceTable::FAMILY_X, CResourceTable::FAMILY_Z,
                       CResourceTable::FAMILY_M, CResourceTable::FAMILY_N})
        AppendFamilyBlocks(scope, family, order);
    std::deque<int> functionBlocks;
    AppendFunctionBlocks(scope, functionBlocks);
    const auto& items = scope.pDiagram->m_Items.m_items;
    // The entries are positions in m_items, so they are valid only while the diagram's items keep
    // their places. The filter keeps the order in which the function blocks were appended.
    std::copy_if(functionBlocks.begin(), functionBlocks.end(), std::back_inserter(order),
                 [&items](int item) { return IsReferableFunctionBlock(items[size_t(item)]->m_nType); });
    AppendFamilyBlocks(scope, CResourceTable::FAMILY_AQ, order);
    AppendFamilyBlocks(scope, CResourceTable::FAMILY_AT, order);
    return order;
}

// The kind is found from the object's class, not from m_nType, so an object of another class
// reports mode 0 whatever its type says.
int HmiBlockMode(const CItemBase& block)
{
    if (const auto* timer = dynamic_cast<const CTimer*>(&block))
        return timer->m_nMode;
    if (const auto* counter = dynamic_cast<const CCounter*>(&block))
        return counter->m_nMode;
    if (const auto* clock = dynamic_cast<const CRTC*>(&block))
        return clock->m_nMode;
    if (const auto* compare = dynamic_cast<const CAnalogCompare*>(&block))
        return compare->m_nMode;
    return 0;
}

// A mode outside its kind's range would leave a list row without its
// entry; such a block gets neither.
bool HasHmiBlockRow(const CItemBase& block)
{
    const int mode = HmiBlockMode(block);
    switch (block.m_nType) {
    case BlockType::Input:
    case BlockType::XInput:
    case BlockType::Marker:
    case BlockType::NMarker:
    case BlockType::ZInput:
    case BlockType::AtInput:
    case BlockType::AqOutput:
    case BlockType::DataRegister: return true;
    case BlockType::Timer: return mode >= 0 && mode <= kLastTimerMode;
    case BlockType::Counter: return mode >= 0 && mode <= kLastCounterMode;
    case BlockType::Rtc: return mode >= 0 && mode <= kLastClockMode;
    case BlockType::AnalogCompare: return mode >= 0 && mode <= kLastCompareMode;
    default: return false;
    }
}

CString HmiBlockCaption(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer:
    case BlockType::Counter:
    case BlockType::Rtc:
    case BlockType::AnalogCompare: return block.m_strName + " " + ModeText(block.m_nType, HmiBlockMode(block));
    default: return block.m_strName;
    }
}

int HmiBlockIcon(const CItemBase& block)
{
    const int mode = HmiBlockMode(block);
    switch (block.m_nType) {
    case BlockType::Input: return 9;
    case BlockType::XInput: return 17;
    case BlockType::Marker: return 13;
    case BlockType::NMarker: return 14;
    case BlockType::ZInput: return 31;
    case BlockType::AtInput: return 39;
    case BlockType::AqOutput: return 40;
    case BlockType::DataRegister: return 38;
    case BlockType::Timer: return mode == 1 || mode == 2 || mode == 5 ? 1 : 0;
    case BlockType::Counter: return mode >= CCounter::kIntervalMode ? 3 : 2;
    case BlockType::Rtc: return 4;
    case BlockType::AnalogCompare: return 5;
    // The types without an icon are the same ones HasHmiBlockRow turns down.
    default: return -1;
    }
}

std::vector<HmiKindRow> HmiKindRows(int type, int mode)
{
    switch (type) {
    case BlockType::Input: return OperandRows(IDS_HMI_KIND_INPUT);
    case BlockType::XInput: return OperandRows(IDS_HMI_KIND_XINPUT);
    case BlockType::Marker: return OperandRows(IDS_HMI_KIND_M);
    case BlockType::NMarker: return OperandRows(IDS_HMI_KIND_N);
    case BlockType::ZInput: return OperandRows(IDS_HMI_KIND_ZINPUT);
    case BlockType::Timer: return TimerRows(mode);
    case BlockType::Counter: return CounterRows(mode);
    case BlockType::Rtc:
        // Neither clock row carries the unit text, although both fields take whole screen rows:
        // the preset three, the current value one.
        return mode >= 0 && mode <= 3 ? std::vector<HmiKindRow>{{IDS_HMI_KIND_PRESET, false}, {IDS_HMI_KIND_CURRENT, false}}
                                      : std::vector<HmiKindRow>{};
    case BlockType::AnalogCompare: return CompareRows(mode);
    case BlockType::AtInput: return {{IDS_HMI_KIND_CURRENT, false}, {IDS_HMI_KIND_CURRENT, true}};
    case BlockType::AqOutput:
    case BlockType::DataRegister:
        return {{IDS_HMI_KIND_CURRENT, false}, {IDS_HMI_KIND_PRESET, true}, {IDS_HMI_KIND_CURRENT, true}};
    default: return {};
    }
}

CString HmiKindCaption(const HmiKindRow& row)
{
    CString caption;
    caption.LoadString(row.caption);
    // The suffix separates rows that share a caption, such as the inline and the whole-row current
    // value of one block.
    if (row.unit) {
        CString unit;
        unit.LoadString(IDS_HMI_KIND_UNIT);
        caption += unit;
    }
    return caption;
}
