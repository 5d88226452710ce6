// The HMI/Text editor's two lists: the blocks a value field may show
// (list 1118, built once when the editor opens) and the kinds of value
// field the chosen block offers (list 1131), and the selection of a field's
// source after a click on the LCD.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "dialogs/hmi/HmiBlockLists.h"
#include "dialogs/paramlist/ParamListOrder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "hmi/CHmiScreenReader.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"
#include "view/CTamblePCView.h"

#include "fbd_block_list_ids.h"

#include <memory>

namespace {

const int kColumns = HmiScreenRecord::kColumns;

// Maps the letter after a whole-row marker to a block type; 0 means that no block can be looked
// up.
int RowFieldType(char letter)
{
    switch (letter) {
    case 'T': return BlockType::Timer;
    case 'C': return BlockType::Counter;
    case 'R': return BlockType::Rtc;
    case 'G': return BlockType::AnalogCompare;
    case 'I': return BlockType::Input;
    case 'M': return BlockType::Marker;
    case 'N': return BlockType::NMarker;
    case 'Z': return BlockType::ZInput;
    default: return 0;
    }
}

// Inline fields have their own letter set: X is known here, while R and G occur only in whole
// rows.
int InlineFieldType(char letter)
{
    switch (letter) {
    case 'T': return BlockType::Timer;
    case 'C': return BlockType::Counter;
    case 'I': return BlockType::Input;
    case 'M': return BlockType::Marker;
    case 'N': return BlockType::NMarker;
    case 'X': return BlockType::XInput;
    case 'Z': return BlockType::ZInput;
    default: return 0;
    }
}

// Blocks of these types are found by name in FindBlockRow, the others by number.
bool IsOperandType(int type)
{
    return type == BlockType::Input || type == BlockType::XInput || type == BlockType::Marker
           || type == BlockType::NMarker || type == BlockType::ZInput;
}

bool IsSecondTime(const CItemBase& block, int number)
{
    const auto* timer = dynamic_cast<const CTimer*>(&block);
    return timer && HmiFieldBlocks::TimerTime(*timer, number) == 2;
}

// A timer can answer to two numbers, so it is asked which of its times the number belongs to; 0
// means neither.
bool HasNumber(const CItemBase& block, int number)
{
    if (const auto* timer = dynamic_cast<const CTimer*>(&block))
        return HmiFieldBlocks::TimerTime(*timer, number) != 0;
    return HmiFieldBlocks::BlockNumber(block) == number;
}

// The row of the value-field list whose insertion writes a field of this
// marker, number and sub-field digit for the block; -1 for none.
int KindRowOfField(const CItemBase& block, BYTE marker, int number, char sub)
{
    const bool inlineField = marker == CHmiScreenReader::kInlineField;
    const bool preset = marker == CHmiScreenReader::kParameterRow;
    const int mode = HmiBlockMode(block);
    switch (block.m_nType) {
    case BlockType::Timer: {
        // Outside the twin mode the rows are inline 0, preset 1 and current 2. In the twin mode
        // each kind has two rows, so the preset of the second time is 2 + 1 = row 3.
        if (mode != CTimer::kTwinFlashMode)
            return inlineField ? 0 : preset ? 1 : 2;
        const int second = IsSecondTime(block, number) ? 1 : 0;
        return (inlineField ? 0 : preset ? 2 : 4) + second;
    }
    case BlockType::Counter:
        if (inlineField)
            return 0;
        // In the interval mode a preset row with sub-field digit '2' gives row 2; a current row or
        // another digit gives row 4.
        if (mode == CCounter::kIntervalMode)
            return preset && sub >= '1' && sub <= '3' ? sub - '0' : 4;
        return preset ? 1 : 2;
    case BlockType::Rtc: return preset ? 0 : 1;
    case BlockType::AnalogCompare:
        if (sub == '1')
            return 8;
        if (sub == '2')
            return 9;
        // Digit '3' is row 10 up to mode 2 and row 9 above it; an unknown digit selects nothing.
        return sub == '3' ? (mode <= 2 ? 10 : 9) : -1;
    default: return inlineField ? 0 : 1;
    }
}

} // namespace

void CHmiTextDlg::BuildReferenceList()
{
    // The names of each family come from the model's allocation table; only
    // its names are read, not which numbers are used.
    std::unique_ptr<CResourceTable> names;
    if (m_pModel)
        names = std::make_unique<CResourceTable>(CResourceSizes::FromModel(*m_pModel));
    CParamListScope scope;
    scope.pDiagram = m_pView;
    scope.pModel = m_pModel;
    // The scope holds a plain pointer, so names must live until the order has been built; without
    // a model it is null.
    scope.pResources = names.get();
    scope.nFunctionBlockLimit = g_nBlockLimit;
    const std::deque<int> order = BuildHmiReferenceOrder(scope);
    m_RefItems.assign(order.begin(), order.end());
}

// A block whose mode has no row is dropped from the references too, so
// that row k and entry k always belong to the same block.
void CHmiTextDlg::FillBlockList()
{
    // The images are loaded only while the list is empty, so filling again does not create them
    // twice.
    if (m_BlockImages.GetImageCount() == 0)
        m_BlockImages.Create(IDB_BLOCK_LIST_ICONS, BLOCK_LIST_ICON_WIDTH, 0, RGB(255, 255, 255));
    m_pBlockList->SetImageList(&m_BlockImages, LVSIL_SMALL);
    // Collected separately because the loop is still walking m_RefItems, which is replaced only
    // afterwards.
    std::deque<int> listed;
    m_BlockEntries.clear();
    for (int item : m_RefItems) {
        const CItemBase& block = *m_pView->m_Items.m_items[size_t(item)];
        if (!HasHmiBlockRow(block))
            continue;
        HmiScreenRecord entry;
        entry.m_nType = block.m_nType;
        // Stored one higher than the block's mode; FillKindList subtracts the 1 again.
        entry.m_nModePlus1 = HmiBlockMode(block) + 1;
        m_pBlockList->InsertItem(int(listed.size()), HmiBlockCaption(block), HmiBlockIcon(block));
        m_BlockEntries.push_back(entry);
        listed.push_back(item);
    }
    m_RefItems = listed;
}

void CHmiTextDlg::FillKindList(int blockRow)
{
    m_pKindList->DeleteAllItems();
    // The row is not checked here, so callers must pass a valid index into m_BlockEntries.
    const HmiScreenRecord& entry = m_BlockEntries[size_t(blockRow)];
    int row = 0;
    for (const HmiKindRow& kind : HmiKindRows(entry.m_nType, entry.m_nModePlus1 - 1))
        m_pKindList->InsertItem(row++, HmiKindCaption(kind));
}

void CHmiTextDlg::OnBlockListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // An index of -1 reports a change to all items and names no single row.
    if (info->iItem == -1)
        return;
    // Losing the selection is reported too, so only a row that is now selected counts. The size
    // check guards the index that FillKindList uses.
    if (m_pBlockList->GetItemState(info->iItem, LVIS_SELECTED) == LVIS_SELECTED
        && size_t(info->iItem) < m_BlockEntries.size()) {
        m_pKindList->DeleteAllItems();
        UpdateData(TRUE);
        m_nBlockRow = info->iItem;
        FillKindList(m_nBlockRow);
    }
    *pResult = 0;
}

void CHmiTextDlg::DropFieldSelection()
{
    // Clearing the highlight also makes a later selection of the same row count as a change.
    // m_nBlockRow itself keeps its value.
    if (m_nBlockRow >= 0)
        m_pBlockList->SetItemState(m_nBlockRow, 0, LVIS_SELECTED);
    m_pKindList->DeleteAllItems();
}

const CItemBase* CHmiTextDlg::SelectedBlock() const
{
    if (m_nBlockRow < 0 || size_t(m_nBlockRow) >= m_RefItems.size() || !m_pView)
        return nullptr;
    return m_pView->m_Items.m_items[size_t(m_RefItems[size_t(m_nBlockRow)])];
}

// Returns the first matching row of the block list, or -1.
int CHmiTextDlg::FindBlockRow(int type, const CString& name, int number) const
{
    for (size_t row = 0; row < m_RefItems.size(); ++row) {
        const CItemBase& block = *m_pView->m_Items.m_items[size_t(m_RefItems[row])];
        if (block.m_nType != type)
            continue;
        if (IsOperandType(type) ? block.m_strName == name : HasNumber(block, number))
            return int(row);
    }
    return -1;
}

void CHmiTextDlg::ShowFieldSource()
{
    if (!m_pKindList || !m_pView)
        return;
    DropFieldSelection();
    m_nKindRow = -1;
    const HmiScreenRecord& record = Current();
    const int p = m_nCursor;
    // Integer division rounds the cursor down to the first cell of its row.
    const int rowStart = p / kColumns * kColumns;
    int start = rowStart;
    const BYTE marker = record.m_achText[rowStart];
    const bool wholeRow = marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow;
    if (wholeRow) {
        m_bFieldRow = 1;
    } else {
        int back = 0;
        // Walks left from the cursor to the nearest inline marker. The row limit is tested before
        // the cell is read, so the walk neither enters the row above nor reads before the text.
        while (back < CHmiScreenReader::kWidestInlineField && p - back >= rowStart
               && record.m_achText[p - back] != CHmiScreenReader::kInlineField)
            ++back;
        if (back == CHmiScreenReader::kWidestInlineField || p - back < rowStart)
            return;
        m_bFieldRow = 0;
        start = p - back;
        // A marker was found, but its field ends before the cursor, so the cursor is on plain
        // text.
        if (back >= InlineFieldWidthAt(start))
            return;
    }
    // The marker and the three characters after it must fit in the row, since they are read next.
    if (start % kColumns > kColumns - 4)
        return;
    const char letter = char(record.m_achText[start + 1]);
    const int type = wholeRow ? RowFieldType(letter) : InlineFieldType(letter);
    const CString name(reinterpret_cast<const char*>(record.m_achText + start + 1), 3);
    // The two characters after the letter are hexadecimal digits: "T1F" gives 16 * 1 + 15 = 31.
    const int number = 16 * HexCharToValue(char(record.m_achText[start + 2])) + HexCharToValue(char(record.m_achText[start + 3]));
    const int blockRow = type ? FindBlockRow(type, name, number) : -1;
    if (blockRow < 0)
        return;
    // Must be set before SelectedBlock is called below, which looks the block up by this row.
    m_nBlockRow = blockRow;
    // Only whole-row fields carry a sub-field digit, in their sixth cell; the blank matches no
    // digit.
    const char sub = wholeRow ? char(record.m_achText[start + 5]) : ' ';
    m_nKindRow = KindRowOfField(*SelectedBlock(), record.m_achText[start], number, sub);
    // Selecting the row lets OnBlockListItemChanged refill the kind list emptied above, so this
    // must come before the item count is read.
    m_pBlockList->SetItemState(blockRow, LVIS_SELECTED, LVIS_SELECTED);
    m_pBlockList->SetFocus();
    // Without a matching kind the block stays selected and keeps the focus.
    if (m_nKindRow >= 0 && m_nKindRow < m_pKindList->GetItemCount()) {
        m_pKindList->SetItemState(m_nKindRow, LVIS_SELECTED, LVIS_SELECTED);
        m_pKindList->SetFocus();
    }
}
