// Which HMI message the status display shows: the active messages counted
// on every scan, the message picked by the keys, and the scan's refresh.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/monitor/ElementIndex.h"

#include <algorithm>

namespace {

const int kHmiMessages = 31;
const int kLastStatusNumber = 40;   // numbers 32-40 stand for status pages 8-0
const int kSelectTries = 32;
const UINT kPollPeriod = 400;

// The status pages show the temperatures and analog outputs from the
// panel's slots; the scan and the poll keep them at the values they hold.
void CopyAnalogValuesToPanel(CBlockRelayPanel& view)
{
    CPanelState& panel = view.m_Panel;
    for (int k = 0; k < CPanelState::kTemperatures; ++k) {
        panel.TemperatureTenths(k) = view.m_program.m_nAtValue[k];
        // The program's value is in tenths, so 253 is stored as 25.3 degrees beside the whole
        // number.
        panel.SetTemperatureCelsius(k, float(view.m_program.m_nAtValue[k]) * 0.1f);
        panel.AnalogOutputValue(k) = view.m_program.m_nAqValue[k];
    }
}

} // namespace

void CBlockRelayPanel::CountActiveHmi()
{
    CPanelState& panel = m_Panel;
    // The count is rebuilt from zero on every call, so no separate step has to lower it when a
    // message goes off.
    panel.ActiveHmiCount() = 0;
    int best = 0;
    for (const CItemBase* item : m_program.m_Items.m_items) {
        if (item->m_nType != BlockType::Hmi)
            continue;
        if (!item->m_nValue) {
            // A message that has just gone off ends the browsing.
            if (item->m_nPrevValue)
                panel.HmiBrowsing() = 0;
            continue;
        }
        ++panel.ActiveHmiCount();
        const int n = ParseElementIndex(item->m_strName);
        // Without browsing the highest number wins, so 3, 12 and 7 give 12. While browsing, the
        // picked message stays until a higher one changes from off to on.
        if (!panel.HmiBrowsing())
            best = std::max(best, n);
        else if (!item->m_nPrevValue && n > panel.HmiMessageNumber())
            panel.HmiMessageNumber() = n;   // a higher message just came on
    }
    if (panel.ActiveHmiCount() > 0 && !panel.HmiBrowsing()) {
        // The cursor belongs to the message shown before, so it is hidden when another one takes
        // over.
        if (best != panel.HmiMessageNumber())
            panel.HmiCursorShown() = 0;
        panel.HmiMessageNumber() = best;
    }
}

// Searches from `number` for a message that can be shown, upwards when `direction` is 1 and
// downwards otherwise. It draws the first one found.
void CBlockRelayPanel::SelectHmiMessage(int number, int direction)
{
    CPanelState& panel = m_Panel;
    int candidate = number;
    // The limit on tries ends the search when no message qualifies.
    for (int attempt = 0; attempt < kSelectTries; ++attempt) {
        if (candidate > kHmiMessages) {
            // Past the last message the search moves on to the status pages: 32 opens page 8,
            // since 40 - 32 is 8.
            if (panel.RunMode() && panel.ActiveHmiCount() > 0) {
                panel.HmiMessageNumber() = candidate;
                ShowStatusPage(kLastStatusNumber - candidate);
                return;
            }
            if (direction == 1)
                candidate = number - 1;
        }
        if (candidate < 1 && direction == 0)
            candidate = number + 1;
        if (IsSelectableHmi(candidate)) {
            for (int c = 0; c < CPanelState::kVisibleCells; ++c)
                panel.LcdCell(c) = LcdGlyph::Blank;
            panel.HmiMessageNumber() = candidate;
            RenderHmiScreen(candidate);
            return;
        }
        candidate += direction == 1 ? 1 : -1;
    }
    // Nothing was found. With this flag off and no active message, RefreshStatusDisplay falls back
    // to the status screen.
    panel.HmiDisplay() = 0;
}

bool CBlockRelayPanel::IsSelectableHmi(int number) const
{
    for (const CItemBase* item : m_program.m_Items.m_items) {
        const auto* hmi = dynamic_cast<const CHMI*>(item);
        // Browsing accepts active messages alone; without it an inactive message can be picked
        // too. A nonzero show flag rules a message out in both cases.
        if (hmi && item->m_nType == BlockType::Hmi && ParseElementIndex(item->m_strName) == number
            && hmi->m_nShowFlag == 0 && (item->m_nValue || !m_Panel.HmiBrowsing()))
            return true;
    }
    return false;
}

void CBlockRelayPanel::RefreshStatusDisplay()
{
    // Copied before the early return, so the slots stay current while a menu or a password page is
    // open.
    CopyAnalogValuesToPanel(*this);
    if (m_Panel.DisplayMode() != 1 || m_Panel.StatusPasswordPage() || m_bPanelPasswordPrompt)
        return;
    CountActiveHmi();
    // Read after CountActiveHmi, which may have changed the number.
    const int message = m_Panel.HmiMessageNumber();
    if (m_Panel.ActiveHmiCount() > 0) {
        if (message > kHmiMessages)
            ShowStatusPage(kLastStatusNumber - message);
        else
            RenderHmiScreen(message);
        return;
    }
    if (m_Panel.HmiDisplay())
        RenderHmiScreen(message);
    else
        ShowStatusScreen();
}

void CBlockRelayPanel::OnPanelHmiTimer()
{
    // Stopped at once, so the timer fires a single time for each start.
    m_host.KillPanelTimer(CBlockPanelHost::TIMER_PANEL_HMI);
    // Set before the search, because SelectHmiMessage clears it when no message is found.
    m_Panel.HmiDisplay() = 1;
    SelectHmiMessage(1, 1);
    m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, kPollPeriod);
    m_nPanelEditState = 0;
    m_host.InvalidatePanel(FALSE);
}
