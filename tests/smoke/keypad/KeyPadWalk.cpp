#include "KeyPadWalk.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/PanelKeyClick.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "hmi/LcdGlyphConversions.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/Afx.h"
#include "ui/docview/CWinApp.h"
#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"

#include <cstdio>

namespace {

const int kLineCells = 16;
const int kClockLine = 8;
const int kPasswordLine = 10;
const int kParametersLine = 1;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
const int kValueEditing = 10;
const int kFieldSelected = 2;
const int kHourCell = 40;
const int kMinuteCell = 43;
// The relay's clock as its poll reads it: running, Sunday 10:20:30 on
// 13 December 2026.
const char kRelayClock[] = "1" "0" "10" "20" "30" "26" "12" "13";

// What the panel shows and is in, the blinking cursor left out.
struct PanelLook {
    std::vector<int> cells;
    std::vector<int> states;

    bool operator!=(const PanelLook& other) const { return cells != other.cells || states != other.states; }
};

PanelLook LookOf(CTamblePCView& view)
{
    CPanelState& panel = view.Panel().m_Panel;
    PanelLook look;
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        look.cells.push_back(c == panel.LcdCursor() ? panel.m_nCursorSavedGlyph : panel.LcdCell(c));
    look.states = {panel.DisplayMode(), panel.MenuState(), panel.LcdCursor(), panel.StatusPage(),
                   view.Panel().m_nPanelEditState, view.m_nProgramPassword, view.Panel().m_bPanelNoticeShown,
                   panel.MainMenuFirstLine()};
    return look;
}

// The LCD's cells as text, the cursor's cell as the glyph under it.
std::string Shown(CTamblePCView& view, int first, int count)
{
    CPanelState& panel = view.Panel().m_Panel;
    std::string text;
    for (int c = first; c < first + count; ++c)
        text += GlyphToChar(c == panel.LcdCursor() ? panel.m_nCursorSavedGlyph : panel.LcdCell(c));
    return text;
}

std::string SourceOf(CTamblePCView& view, const char* owner, const char* label)
{
    const int index = PinIndexOf(view, owner, label);
    return index < 0 ? "(no input)" : view.m_Pins.m_pins[size_t(index)].m_strSource.str();
}

float PresetOf(CTamblePCView& view)
{
    const auto* timer = dynamic_cast<const CTimer*>(view.m_Items.FindByName("B001"));
    return timer ? timer->m_fPreset1 : -1.0f;
}

// The request the relay received that begins with the command.
std::string RequestOf(const CTestRelay& relay, const std::string& command)
{
    for (const std::string& request : relay.Requests())
        if (request.compare(5, command.size(), command) == 0)
            return request;
    return std::string();
}

} // namespace

BOOL CKeyPadWalk::RunStage(CMainFrame& main, CTamblePCView& view)
{
    return Stage(++m_stage, main, view);
}

void CKeyPadWalk::Picture(CTamblePCView& view, const char* name)
{
    view.Invalidate(FALSE);
    SaveScreen((std::string("blockstudio-keypad-walk-") + name + ".png").c_str(), m_seen.pictures);
}

bool CKeyPadWalk::Press(CTamblePCView& view, int key, const char* what)
{
    const PanelLook before = LookOf(view);
    m_seen.input = m_seen.input && ClickPanelKey(view, key);
    if (WaitForProgram([&] { return LookOf(view) != before; }))
        return true;
    std::fprintf(stderr, "key pad walk: %s showed no effect\n", what);
    m_seen.stuck.push_back(what);
    return false;
}

template <class Condition>
bool CKeyPadWalk::PressUntil(CTamblePCView& view, int key, const char* what, int limit, Condition done)
{
    for (int k = 0; k < limit && !done(); ++k)
        if (!Press(view, key, what))
            return false;
    return done();
}

bool CKeyPadWalk::MenuLine(CTamblePCView& view, int line)
{
    const int now = view.Panel().m_Panel.LcdCursor() / kLineCells;
    const int key = line > now ? kDownKey : kUpKey;
    return PressUntil(view, key, "the menu's line", 13,
                      [&] { return view.Panel().m_Panel.LcdCursor() / kLineCells == line; });
}

void CKeyPadWalk::EnterPassword(CTamblePCView& view)
{
    MenuLine(view, kPasswordLine);
    Press(view, kOkKey, "OK on the password line");
    Press(view, kSelectKey, "Select on the password page");
    Press(view, kUpKey, "Up on the password's digit");
    Press(view, kOkKey, "OK on the password page");
}

// I01 feeds timer B001, which feeds Q01; placed as the user places them, an
// undo step after.
void CKeyPadWalk::BuildProgram(CTamblePCView& view)
{
    view.GetDocument()->m_nModuleCode = 0x00;
    PlaceBlock(view, BlockType::Input, "I01", 120, 160);
    PlaceBlock(view, BlockType::Timer, "B001", 280, 140);
    PlaceBlock(view, BlockType::Output, "Q01", 460, 160);
    view.ConnectPins(PinIndexOf(view, "I01", "0"), PinIndexOf(view, "B001", "1"));
    view.ConnectPins(PinIndexOf(view, "B001", "0"), PinIndexOf(view, "Q01", "1"));
    view.SaveUndoState();
    view.Redraw(TRUE);
    m_seen.presetPlaced = PresetOf(view);
}

// A timer of the walk's own runs the step at each tick until it is done:
// a click that opens a modal dialog returns only when the dialog ends.
void CKeyPadWalk::Poll(std::function<bool()> step)
{
    m_later.Arm([this, step] {
        if (!step())
            Poll(step);
    });
}

// Clicks a button of the modal dialog once it has opened (see
// ModalAnswers.h); true once it has, which ends the poll.
bool CKeyPadWalk::ClickDialogButton(UINT button, const char* picture)
{
    if (!FocusedModalDialog())
        return false;
    const std::string name = std::string("blockstudio-keypad-walk-") + picture + ".png";
    m_seen.input = m_seen.input && ClickModalDialogButton(button, name.c_str(), m_seen.pictures);
    return true;
}

// The dialog opens within the menu's click: its OK is clicked, then the
// one message that says the relay is linked is answered with Return.
void CKeyPadWalk::ClickOkOfLinkDialog()
{
    m_bLinkCommandDone = false;
    Poll([this] {
        if (CDialog* dialog = FocusedModalDialog())
            if (auto* ports = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_PORT)))
                m_seen.listedPort = ports->GetWindowText().str();
        if (!ClickDialogButton(IDOK, "link-com-port"))
            return false;
        Poll([this] { return m_bLinkCommandDone || m_linkMessage.Done(); });
        return true;
    });
}

BOOL CKeyPadWalk::Stage(int stage, CMainFrame& main, CTamblePCView& view)
{
    CPanelState& panel = view.Panel().m_Panel;
    switch (stage) {
    case 1:
        BuildProgram(view);
        AfxGetApp()->WriteProfileString("Link", "ExtraPorts", m_port.c_str());
        {
            CTestRelayMemory memory;
            memory.m_nModel = CTamblePCView::GetBrandModelCode(view.GetDocument()->m_nModelIndex);
            m_relay.UseMemory(memory);
        }
        m_relay.SetReply("BRR", kRelayClock);
        // The clock write asks for the station first.
        m_relay.SetReply("IR", "0000");
        m_relay.SetReply("BWR", "R01");
        Picture(view, "program");
        m_seen.input = m_seen.input && WxClickMenuTitle(&main, "Operation");
        return TRUE;
    case 2:
        // The dialog runs within the click.
        ClickOkOfLinkDialog();
        m_seen.input = m_seen.input && WxClickMenuItem(&main, "Operation", "Link Com Port...");
        m_bLinkCommandDone = true;
        m_seen.linkMessage = m_linkMessage.Text().c_str();
        m_seen.linked = view.m_bLinked;
        if (!m_seen.linked)
            return FALSE;
        m_seen.input = m_seen.input && ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD);
        WaitForProgram([&] { return view.m_bKeyPadMode != 0; });
        Picture(view, "status");
        return TRUE;
    case 3:
        // The status pages, forward and back.
        Press(view, kUpKey, "Up on the status display");
        m_seen.statusPages.push_back(panel.StatusPage());
        Picture(view, "status-next");
        Press(view, kDownKey, "Down on the status display");
        m_seen.statusPages.push_back(panel.StatusPage());
        Press(view, kEscapeKey, "Escape on the status display");
        m_seen.mainMenu = panel.DisplayMode() == 2 && panel.MenuState() == 0;
        Picture(view, "main-menu");
        return TRUE;
    case 4:
        // The clock page, once the link's poll has read the relay's clock.
        WaitForProgram([&] { return m_relay.RequestCount("BRR") > 0; });
        MenuLine(view, kClockLine);
        Press(view, kOkKey, "OK on the clock line");
        Press(view, kSelectKey, "Select on the clock page");
        m_seen.clockEditing = panel.MenuState() == 9 && panel.LcdCell(kClockMarkCell) == kClockPageMark
                              && view.Panel().m_nPanelEditState == kValueEditing;
        PressUntil(view, kRightKey, "Right to the hour", 6, [&] { return panel.LcdCursor() == kHourCell; });
        Press(view, kUpKey, "Up on the hour");
        Press(view, kRightKey, "Right to the minute");
        Press(view, kUpKey, "Up on the minute");
        Picture(view, "clock-edited");
        return TRUE;
    case 5:
        Press(view, kOkKey, "OK on the clock page");
        WaitForProgram([&] { return m_relay.RequestCount("BWR") > 0; });
        m_seen.clockFrame = RequestOf(m_relay, "BWR");
        if (m_seen.clockFrame.size() >= 24) {
            // The relay's clock now runs from what was written; the page
            // shows it from the link's next reads on.
            m_relay.SetReply("BRR", "1" + m_seen.clockFrame.substr(11, 13));
            const int reads = m_relay.RequestCount("BRR");
            WaitForProgram([&] { return m_relay.RequestCount("BRR") > reads + 1; });
        }
        Picture(view, "clock-sent");
        return TRUE;
    case 6:
        // A password: Select, Up on its last digit, OK.
        Press(view, kEscapeKey, "Escape from the clock page");
        EnterPassword(view);
        m_seen.passwordSet = view.m_nProgramPassword;
        Picture(view, "password-set");
        return TRUE;
    case 7:
        // The program line is now refused, for a moment, with a notice.
        Press(view, kEscapeKey, "Escape from the password page");
        MenuLine(view, 0);
        Press(view, kOkKey, "OK on the locked line");
        for (int c = 0; c < kLineCells; ++c)
            m_seen.noticeLine += GlyphToChar(panel.LcdCell(c));
        m_seen.noticeMark = view.Panel().m_bPanelNoticeShown ? panel.LcdCell(11) : 0;
        Picture(view, "password-notice");
        return TRUE;
    case 8:
        // The same password again removes it.
        WaitForProgram([&] { return view.Panel().m_bPanelNoticeShown == 0; });
        EnterPassword(view);
        m_seen.passwordAfterRemoval = view.m_nProgramPassword;
        Picture(view, "password-removed");
        return TRUE;
    case 9:
        // The parameters: the timer's page.
        Press(view, kEscapeKey, "Escape from the password page");
        MenuLine(view, kParametersLine);
        Press(view, kOkKey, "OK on the parameters line");
        m_seen.timerPage = panel.MenuState() == 2 && view.Panel().m_pPanelItem && view.Panel().m_pPanelItem->m_strName == "B001";
        m_seen.presetBefore = PresetOf(view);
        Picture(view, "timer-page");
        return TRUE;
    case 10:
        // Down to the preset, Select, Up on its digit, OK.
        PressUntil(view, kDownKey, "Down to the preset", 3,
                   [&] { return panel.LcdCursor() >= 36 && panel.LcdCursor() <= 41; });
        Press(view, kSelectKey, "Select on the preset");
        if (view.Panel().m_nPanelEditState == kFieldSelected)
            Press(view, kUpKey, "Up on the preset's digit");
        Picture(view, "preset-stepped");
        Press(view, kOkKey, "OK on the preset");
        m_seen.presetAfter = PresetOf(view);
        return TRUE;
    case 11:
        PressUntil(view, kEscapeKey, "Escape to the status display", 3,
                   [&] { return panel.DisplayMode() == 1; });
        m_seen.statusAfterParameters = panel.DisplayMode() == 1;
        Picture(view, "status-again");
        return TRUE;
    case 12:
        // Program editing opens on Q01; Left goes to its input's line, where
        // OK begins the choice of what feeds it.
        Press(view, kEscapeKey, "Escape on the status display");
        MenuLine(view, 0);
        Press(view, kOkKey, "OK on the program line");
        Press(view, kLeftKey, "Left to Q01's input");
        Press(view, kOkKey, "OK on Q01's input");
        PressUntil(view, kUpKey, "Up to a new block", 4,
                   [&] { return Shown(view, panel.LcdCursor(), 2) == "Nr"; });
        m_seen.sourceKind = Shown(view, panel.LcdCursor(), 2);
        Picture(view, "new-block-chosen");
        return TRUE;
    case 13:
        Press(view, kOkKey, "OK on the new block");
        m_seen.inserted = view.Panel().m_pPanelItem ? view.Panel().m_pPanelItem->m_strName.str() : std::string();
        Picture(view, "block-inserted");
        return TRUE;
    case 14:
        // Leaving Key Pad asks whether to lay the diagram out again: No.
        Poll([this] { return ClickDialogButton(IDCANCEL, "leave-question"); });
        m_seen.input = m_seen.input && ClickToolBarButton(main.m_wndToolBar131, ID_FBD_VIEW);
        m_seen.keyPadLeft = view.m_bKeyPadMode == 0;
        m_seen.q01Source = SourceOf(view, "Q01", "1");
        m_seen.insertedSource = m_seen.inserted.empty() ? "" : SourceOf(view, m_seen.inserted.c_str(), "1");
        m_seen.presetInDiagram = PresetOf(view);
        view.Redraw(TRUE);
        Picture(view, "diagram-edited");
        return TRUE;
    case 15:
        // Undo by its shortcut, on the diagram.
        view.SetFocus();
        m_seen.input = m_seen.input && WxPressKey('Z', WX_KEY_CONTROL);
        WaitForProgram([&] { return view.m_Items.FindByName(m_seen.inserted.c_str()) == nullptr; });
        m_seen.insertedGone = !m_seen.inserted.empty() && !view.m_Items.FindByName(m_seen.inserted.c_str());
        m_seen.q01SourceAfterUndo = SourceOf(view, "Q01", "1");
        m_seen.presetAfterUndo = PresetOf(view);
        view.Redraw(TRUE);
        Picture(view, "diagram-undone");
        return TRUE;
    default:
        // Unlinked again, for the pictures that follow.
        view.m_bLinked = 0;
        g_LinkPort.Close();
        view.WriteStatusPanes();
        return FALSE;
    }
}
