// The block parameter pages of the panel's menu: the page of the panel block
// built from its fields with live values while the program runs, shown
// again as a run starts or ends.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/blockpages/BlockPageLayouts.h"
#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/PageCells.h"
#include "view/panel/blockpages/TimerCells.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "link/CLinkedView.h"
#include "view/panel/CHmiClock.h"

#include <cstdlib>

namespace {

const int kMenuDisplay = 2;
const int kBlockParamMenu = 2;
// Block types up to this one get their page from GetBlockLcdText, later ones from
// BuildBlockParamPage, so the choice rests on the order of the type numbers.
const int kLastLcdTextType = BlockType::DataLink;
// The page mark is stored as the glyph of the digit '1' or '2', not as the number itself.
const int kFirstPage = LcdGlyph::FirstDigit + 1;
const int kSecondPage = LcdGlyph::FirstDigit + 2;
const int kLinkGroups = 8;

template <class Block>
const Block* As(const CItemBase& item)
{
    // Null when the object is not of the class its type number promises; the calling case then
    // writes no fields instead of reading a wrong object.
    return dynamic_cast<const Block*>(&item);
}

// PID and AR show page 2 only when it was asked for; MX shows page 1 only
// when page 1 or nothing was shown before.
int PageOf(int type, int mark)
{
    // Any mark other than '1' or blank, such as a glyph left by another page, selects page 2 here,
    // while the other types fall back to page 1.
    if (type == BlockType::Multiplexer)
        return mark == kFirstPage || mark == LcdGlyph::Blank ? 1 : 2;
    return mark == kSecondPage ? 2 : 1;
}

bool HasTwoPages(int type)
{
    return type == BlockType::Pid || type == BlockType::Multiplexer || type == BlockType::Ramp;
}

// The number at the end of the block's name (P01 drives Q01).
int NameNumber(const CString& name)
{
    // A tail that does not start with a number gives 0.
    return std::atoi(NameTail(name).c_str());
}

} // namespace

// Blanks the page, writes the name and lets the type's writer fill in the rest. The page mark is
// the only state carried from one call to the next, and it lives in the LCD buffer itself.
void CBlockRelayPanel::BuildBlockParamPage(CItemBase* block, int cursorCell, int editValue)
{
    // A cell no page has written yet reads as blank.
    const int written = m_Panel.LcdCell(PageCells::kPageMark);
    // The mark has to be read before Clear() below, which blanks the visible cells.
    const int mark = written == 0 ? int(LcdGlyph::Blank) : written;
    // Both simulation and monitoring count as running. The lambda uses the block pointer
    // unchecked, which holds because a null block returns before any page writer could call it.
    CBlockPageWriter page(m_Panel, m_program.m_bSimulating || m_program.m_bMonitoring,
                          [this, block](int pin) { return m_host.GetInputSourceText(*block, pin); });
    // Clearing comes before the null test, so that having no block leaves a blank page rather than
    // the previous block's.
    page.Clear();
    if (!block)
        return;
    page.Name(block->m_strName);
    const CItemBase& item = *block;
    const int pageNumber = PageOf(item.m_nType, mark);
    switch (item.m_nType) {
    case BlockType::Timer:
        if (const auto* timer = As<CTimer>(item)) {
            // While the cursor stands on a time base cell, the value being stepped is shown in
            // place of the stored one, and the timer itself is not changed. A negative edit value
            // means nothing is being edited; 0 is a valid base.
            const int base1 = cursorCell == TimerCells::kBase && editValue >= 0 ? editValue : timer->m_nTimeBase1;
            const int base2 = cursorCell == TimerCells::kBase2 && editValue >= 0 ? editValue : timer->m_nTimeBase2;
            WriteTimerPage(page, *timer, base1, base2);
        }
        break;
    case BlockType::Counter:
        if (const auto* counter = As<CCounter>(item))
            WriteCounterPage(page, *counter);
        break;
    case BlockType::Rtc:
        if (const auto* clock = As<CRTC>(item)) {
            PageClock now;
            now.fromRelay = m_program.m_bMonitoring != 0;
            // Monitoring shows the relay's own clock, simulation the PC's. When stopped the PC's
            // time is passed too, but the clock page leaves it out.
            now.now = now.fromRelay ? RelayClockTime() : PcClock().Now();
            WriteClockPage(page, *clock, now);
        }
        break;
    case BlockType::AnalogCompare:
        if (const auto* comparator = As<CAnalogCompare>(item))
            WriteComparePage(page, *comparator);
        break;
    case BlockType::DataRegister:
        if (const auto* reg = As<CDR>(item))
            WriteRegisterPage(page, *reg);
        break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        // Both types share one class, so the type number alone decides between the "AS" and "MD"
        // letters.
        if (const auto* arithmetic = As<CArithmeticBlock>(item))
            WriteArithmeticPage(page, *arithmetic, item.m_nType == BlockType::AddSubtract ? "AS" : "MD");
        break;
    case BlockType::Pid:
        if (const auto* pid = As<CPID>(item))
            WritePidPage(page, *pid, pageNumber);
        break;
    case BlockType::Multiplexer:
        if (const auto* mx = As<CMX>(item))
            WriteMultiplexerPage(page, *mx, pageNumber);
        break;
    case BlockType::Ramp:
        if (const auto* ramp = As<CAR>(item))
            WriteRampPage(page, *ramp, pageNumber);
        break;
    case BlockType::Modbus:
        if (const auto* mu = As<CMU>(item))
            WriteModbusPage(page, *mu);
        break;
    default:
        break;
    }
    // The mark is put back after the page is written. A blank mark becomes '1', so a multiplexer
    // first shown on page 1 finds that mark at the next refresh and stays there.
    if (HasTwoPages(item.m_nType))
        m_Panel.LcdCell(PageCells::kPageMark) = mark == LcdGlyph::Blank ? kFirstPage : mark;
}

void CBlockRelayPanel::GetBlockLcdText(CItemBase* block, int cursorCell, int editValue)
{
    // No source function is passed, so Source() returns false on these pages and no operand
    // replaces a field.
    CBlockPageWriter page(m_Panel, m_program.m_bSimulating || m_program.m_bMonitoring, nullptr);
    page.Clear();
    if (!block)
        return;
    switch (block->m_nType) {
    case BlockType::Hmi:
        if (const auto* hmi = As<CHMI>(*block))
            WriteHmiPage(page, *hmi, editValue);
        break;
    case BlockType::Pwm:
        if (const auto* pwm = As<CPWM>(*block)) {
            // The edited channel wins over the running one. The stage counts from 0 and the
            // channel from 1, so stage 2 shows channel 3; when stopped or monitoring, channel 1 is
            // shown.
            int channel = 1;
            if (editValue >= 0)
                channel = editValue;
            else if (m_program.m_bSimulating)
                channel = pwm->m_nStage + 1;
            WritePwmPage(page, *pwm, NameNumber(pwm->m_strName), channel);
        }
        break;
    case BlockType::Shift:
        if (const auto* shift = As<CShift>(*block))
            WriteShiftPage(page, *shift, cursorCell, editValue);
        break;
    case BlockType::DataLink:
        if (auto* link = dynamic_cast<CLink*>(block)) {
            // Runs before the page is written so that the page shows the station and link bit just
            // set. This is why the link is cast without const.
            ApplyStationRule(*link);
            WriteDataLinkPage(page, *link, cursorCell, editValue);
        }
        break;
    default:
        break;
    }
}

// A link of the own station's group (stored direction 0) takes the group
// of the program's station number; the program is modified only when that
// changes a value. A direction only being stepped changes nothing.
void CBlockRelayPanel::ApplyStationRule(CLink& link)
{
    CTamblePCDoc* document = m_host.GetDocument();
    if (link.m_nMode != 0 || !document)
        return;
    // Station 11 gives group 11 % 8 = 3 and first bit 3 * 8 + 1 = 25; station 8 wraps round to
    // group 0 and bit 1.
    const int group = document->m_nStationId % kLinkGroups;
    const int first = group * kLinkGroups + 1;
    // Without this test, merely showing the page would mark the document as modified.
    if (link.m_nStation == group && link.m_nLinkBit == first)
        return;
    link.m_nStation = group;
    link.m_nLinkBit = first;
    document->SetModifiedFlag();
}

void CBlockRelayPanel::ShowPanelBlockPage(int cursorCell, int editValue)
{
    if (!m_pPanelItem)
        return;
    // Sends the block to the builder that has a case for its type; the other one would leave the
    // page without fields.
    if (m_pPanelItem->m_nType <= kLastLcdTextType)
        GetBlockLcdText(m_pPanelItem, cursorCell, editValue);
    else
        BuildBlockParamPage(m_pPanelItem, cursorCell, editValue);
}

bool CBlockRelayPanel::ShowsPanelBlockPage()
{
    return m_pPanelItem && m_Panel.DisplayMode() == kMenuDisplay && m_Panel.MenuState() == kBlockParamMenu;
}

void CBlockRelayPanel::RefreshPanelBlockPage()
{
    // Another screen may be using the same LCD buffer, so nothing is drawn unless the block page
    // is the one shown.
    if (!ShowsPanelBlockPage())
        return;
    // -1 for both means no cell is being edited, so stored values are shown.
    ShowPanelBlockPage(-1, -1);
    // Stopping and setting the timer again starts a full poll period from this redraw.
    m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
    m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, CLinkedView::LINK_POLL_PERIOD);
    const int cursor = m_Panel.LcdCursor();
    // The redraw may have changed the glyph in the cursor's cell, so the saved copy is taken
    // again. A cell holding the cursor bar is skipped, or the bar would be saved as if it were
    // page content.
    if (cursor >= 0 && cursor < CPanelState::kBufferCells && m_Panel.LcdCell(cursor) != LcdGlyph::CursorBar)
        m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
}
