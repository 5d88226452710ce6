// OK in program editing. The page shows one block; OK opens its parameter
// page, starts choosing what feeds the input under the cursor, connects the
// chosen operand or block, or puts a new block in front of the input. Every
// change goes into the diagram at once and is taken as one undo step when
// the user leaves Key Pad.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/keys/ProgramInputCells.h"

namespace {

enum class Group { Elements, Logic, Functions };

const int kSourceKindOperand = 0;
const int kSourceKindNewLogic = 1;
const int kSourceKindNewFunction = 2;
const int kSourceKindBlockName = 3;
const int kFunctionKindCell = 9;
const int kLastElementType = 13;
const int kBlockParamMenu = 2;
const int kFirstOfTwoPages = 296;
const int kPageMarkerCell = 63;
// Line 3 of a function block shows its parameters: OK there opens them.
const int kParamLine = 3;

Group GroupOf(int type)
{
    using namespace BlockType;
    if (type <= kLastElementType)
        return Group::Elements;
    switch (type) {
    case Timer: case Counter: case Rtc: case AnalogCompare: case DataRegister: case AddSubtract:
    case MulDiv: case Pid: case Multiplexer: case Ramp: case Modbus:
        return Group::Functions;
    default:
        return Group::Logic;
    }
}

// The cursor stands where the keys put it on a line that shows an input OK
// may choose a source for.
bool IsChoosableInput(const CItemBase& block, int cell)
{
    if (!ProgramInputCells::IsInputCell(block.m_nType, cell))
        return false;
    return GroupOf(block.m_nType) != Group::Functions || ProgramInputCells::LineOfCell(cell) != kParamLine;
}

bool IsParamEntry(const CItemBase& block, int cell)
{
    const int type = block.m_nType;
    if (GroupOf(type) == Group::Elements)
        return type >= BlockType::Hmi && (cell == 38 || cell == 40);
    return GroupOf(type) == Group::Functions && (cell == 48 || cell == 49);
}

// Where an element's parameter page puts the cursor first.
int ElementParamCursor(int type)
{
    switch (type) {
    case BlockType::Pwm: return 39;
    case BlockType::Shift: return 38;
    default: return 22;
    }
}

// Register and multiplexer pages: the first field at or right of cell 39
// within the value's columns; none there keeps 39.
bool IsFieldGlyph(int glyph)
{
    return glyph != LcdGlyph::Blank && glyph != LcdGlyph::Point && glyph < 305;
}

int FirstRegisterField(const CPanelState& panel)
{
    for (int cell = 39; cell <= 41; ++cell)
        if (IsFieldGlyph(panel.LcdCell(cell)))
            return cell;
    return 39;
}

void WriteText(CPanelState& panel, int cell, const char* text)
{
    for (int k = 0; text[k]; ++k)
        panel.LcdCell(cell + k) = text[k] == ' ' ? int(LcdGlyph::Blank) : CharToGlyph(text[k]);
}

} // namespace

void CBlockRelayPanel::ConfirmProgramEditing()
{
    CItemBase* block = m_pPanelItem;
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    if (!block || cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    if (m_nPanelEditState == 0) {
        if (IsParamEntry(*block, cursor)) {
            OpenParamPageFromProgram(block);
        } else if (IsChoosableInput(*block, cursor)) {
            // The input's source is chosen first by its kind, "Co" to begin,
            // written over the whole source from the line's first cell.
            const int first = ProgramInputCells::InputCell(ProgramInputCells::LineOfCell(cursor));
            panel.LcdCursor() = first;
            m_nPanelEditState = 1;
            m_nPanelSourceKind = kSourceKindOperand;
            FillPanelBlockNames(block);
            WriteText(panel, first, "Co  ");
        }
    } else if (m_nPanelEditState == 1) {
        ChooseWhatFeedsInput(block);
    } else if (GroupOf(block->m_nType) != Group::Logic || m_nPanelEditState == 2) {
        ConnectChosenOperand(block);
    }
    const int shown = panel.LcdCursor();
    if (shown >= 0 && shown < CPanelState::kBufferCells)
        panel.m_nCursorSavedGlyph = panel.LcdCell(shown);
}

void CBlockRelayPanel::OpenParamPageFromProgram(CItemBase* block)
{
    CPanelState& panel = m_Panel;
    const int type = block->m_nType;
    panel.MenuState() = kBlockParamMenu;
    m_bParamFromProgram = 1;
    // The periodic refresh would overwrite the page being edited.
    if (m_program.m_bSimulating)
        m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
    if (GroupOf(type) == Group::Elements) {
        panel.LcdCursor() = ElementParamCursor(type);
        GetBlockLcdText(block, panel.LcdCursor(), -1);
        return;
    }
    if (type == BlockType::Pid || type == BlockType::Multiplexer || type == BlockType::Ramp)
        panel.LcdCell(kPageMarkerCell) = kFirstOfTwoPages;
    BuildBlockParamPage(block, -1, -1);
    int& cursor = panel.LcdCursor();
    switch (type) {
    case BlockType::Timer:
        cursor = panel.LcdCell(40) != LcdGlyph::Blank ? 36 : 39;
        break;
    case BlockType::Counter:
        cursor = static_cast<const CCounter*>(block)->m_nMode == 7 ? 20 : 36;
        SnapPanelCursor();
        break;
    case BlockType::Rtc: {
        const int mode = static_cast<const CRTC*>(block)->m_nMode;
        cursor = mode < 2 ? 37 : mode == 3 ? 50 : 36;
        break;
    }
    case BlockType::DataRegister:
    case BlockType::Multiplexer:
        cursor = FirstRegisterField(panel);
        break;
    case BlockType::Modbus:
        cursor = 21;
        break;
    default:
        cursor = 52;
        SnapPanelCursor();
        break;
    }
}

void CBlockRelayPanel::ChooseWhatFeedsInput(CItemBase* block)
{
    const int cursor = m_Panel.LcdCursor();
    if (GroupOf(block->m_nType) == Group::Functions && cursor == kFunctionKindCell) {
        ConfirmNewFunctionBlock(block);
        return;
    }
    if (!IsChoosableInput(*block, cursor))
        return;
    m_strPanelPinLabel = PinLabelAtCursor(block, cursor);
    m_strPanelOldSource = GetPanelInputSource(block, cursor);
    switch (m_nPanelSourceKind) {
    case kSourceKindNewLogic:
        InsertLogicBlock(block);
        break;
    case kSourceKindNewFunction:
        InsertFunctionBlock(block);
        break;
    default:
        m_pPanelItemCopy.reset(block->Clone());
        if (GroupOf(block->m_nType) == Group::Elements)
            CommitPanelItem(block, 0);
        BeginSourceEdit(block, cursor);
        m_nPanelEditState = 2;
        break;
    }
}

// A new AND block goes between the input and what fed it.
void CBlockRelayPanel::InsertLogicBlock(CItemBase* block)
{
    m_bPanelEdited = 1;
    PushPanelBrowse(block);
    if (GroupOf(block->m_nType) == Group::Elements)
        CommitPanelItem(block, 0);
    const CString parent = block->m_strName;
    CItemBase* inserted = FindOrCreatePanelItem(BlockType::And, CString());
    if (!inserted)
        return;
    m_pPanelItem = inserted;
    CommitPanelItem(inserted, 0);
    SettoItemlabel(inserted->m_strName, "1", m_strPanelOldSource);
    m_strPanelOldSource.Empty();
    m_host.PanelPins().m_pins.clear();
    m_host.PanelPins().m_nCount = 0;
    m_pPanelItemCopy.reset(inserted->Clone());
    BuildBlockProgramPage(inserted);
    SettoItemlabel(parent, m_strPanelPinLabel, inserted->m_strName);
    m_Panel.LcdCursor() = kFunctionKindCell;
    m_nPanelEditState = 0;
}

// A new timer is offered in front of the input; Up and Down choose its
// kind and OK on its kind puts it into the diagram.
void CBlockRelayPanel::InsertFunctionBlock(CItemBase* block)
{
    PushPanelBrowse(block);
    if (GroupOf(block->m_nType) == Group::Elements)
        CommitPanelItem(block, 0);
    CItemBase* offered = FindOrCreatePanelItem(BlockType::Timer, CString());
    if (!offered)
        return;
    m_pPanelItem = offered;
    if (!m_strPanelOldSource.IsEmpty())
        SetPanelPinSource(offered->m_strName, "1", m_strPanelOldSource);
    m_pPanelItemCopy.reset(offered->Clone());
    BuildBlockProgramPage(offered);
    m_Panel.LcdCursor() = kFunctionKindCell;
    m_nPanelEditState = 1;
}

void CBlockRelayPanel::ConfirmNewFunctionBlock(CItemBase* block)
{
    m_bPanelEdited = 1;
    CommitPanelItem(block, 1);
    m_strPanelOldSource.Empty();
    m_host.PanelPins().m_pins.clear();
    m_host.PanelPins().m_nCount = 0;
    m_pPanelItemCopy.reset(block->Clone());
    if (CItemBase* fed = PanelBrowseTop())
        SettoItemlabel(fed->m_strName, m_strPanelPinLabel, block->m_strName);
    m_host.AddMissingSourceItems();
    m_nPanelEditState = 0;
}

void CBlockRelayPanel::ConnectChosenOperand(CItemBase* block)
{
    int& cursor = m_Panel.LcdCursor();
    const Group group = GroupOf(block->m_nType);
    m_bPanelEdited = 1;
    if (group != Group::Elements && cursor == kFunctionKindCell) {
        CommitPanelItem(block, 1);
    } else if (group != Group::Functions || ProgramInputCells::LineOfCell(cursor) != kParamLine) {
        cursor -= cursor % CPanelState::kLineCells;
        const CString label = PinLabelAtCursor(block, cursor);
        if (!label.IsEmpty())
            SettoItemlabel(block->m_strName, label, ChosenSourceName(*block, label));
    }
    m_pPanelItemCopy.reset(block->Clone());
    m_host.AddMissingSourceItems();
    m_nPanelEditState = 0;
}

CString CBlockRelayPanel::ChosenSourceName(const CItemBase& block, const CString& label)
{
    if (m_nPanelSourceKind == kSourceKindBlockName && m_nPanelBlockNameIndex >= 0
        && m_nPanelBlockNameIndex < int(m_astrPanelBlockNames.size()))
        return m_astrPanelBlockNames[size_t(m_nPanelBlockNameIndex)];
    CString number;
    number.Format("%d", m_nPanelOperandNumber);
    if (const auto* counter = dynamic_cast<const CCounter*>(&block))
        if ((counter->m_nMode == 6 || counter->m_nMode == 7) && label == "1")
            return "HS-I0" + number;
    if (dynamic_cast<const CAnalogCompare*>(&block) && (label == "2" || label == "3"))
        return "Ai0" + number;
    return OperandName(m_nPanelInputKind, m_nPanelOperandNumber);
}
