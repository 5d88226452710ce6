// The Delete key: on the LCD program editor it removes the contact, coil or
// vertical link under the cursor from the program, or asks to delete the
// cursor's row (second function); on an element page it asks to reset the
// element (second function). The questions are answered by OK or Escape.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

constexpr int kColumns = 16;
constexpr int kCoilColumn = 12;
constexpr int kMenus = 2;
constexpr int kProgramEditorPage = 1;
constexpr int kParamListPage = 2;
constexpr int kBrowsing = 0;
constexpr int kElementPageShown = 3;
constexpr int kRowDeletionAsked = 88;
constexpr int kElementResetAsked = 89;
constexpr int kWideRows = 1;
// A contact's connector byte: a vertical link to the row above, to the row
// below, or both.
constexpr char kLinkUp = 13;
constexpr char kLinkDown = 3;
constexpr char kLinkBoth = 5;
constexpr int kConnector = 3;
constexpr int kSecondDigit = 2;
constexpr int kNameRow = 2;

// A connector without a vertical link: a wire when the cell holds a
// contact, nothing otherwise.
char PlainConnector(const char* cell)
{
    return cell[0] != ' ' && cell[0] != 0 ? '-' : 0;
}

// The link down from the connector (and with it the row below's link up)
// goes; the row above loses its link down to this row.
void DeleteConnector(CQM5LADDERView& v, int c)
{
    char* cell = v.m_Text + c - kConnector;
    BYTE* links = v.m_Link + c - kConnector;
    links[0] = links[1] = links[2] = 0;
    char& connector = v.m_Text[c];
    if (connector == kLinkUp)
        connector = PlainConnector(cell);
    else if (connector == kLinkBoth)
        connector = kLinkDown;
    if (connector == kLinkDown)
        connector = PlainConnector(cell);
    if (c < kColumns)
        return;
    char& above = v.m_Text[c - kColumns];
    if (above == kLinkDown)
        above = PlainConnector(cell - kColumns);
    else if (above == kLinkBoth)
        above = kLinkUp;
}

// The contact or coil goes; a contact's vertical links stay.
void DeleteCell(CQM5LADDERView& v, int c)
{
    const int start = c - c % 4;
    char* cell = v.m_Text + start;
    v.m_Link[start] = v.m_Link[start + 1] = 0;
    cell[0] = cell[1] = cell[2] = ' ';
    if (start % kColumns == kCoilColumn)
        cell[3] = ' ';
    else if (cell[3] == '-' || v.m_anLcdGlyph[start + 3] == LcdGlyph::Minus)
        cell[3] = 0;
}

} // namespace

void CLadderRelayPanel::PanelKeyDelete()
{
    CQM5LADDERView& v = m_view;
    const bool editor = v.m_nPanelPage == kProgramEditorPage;
    if (editor && (v.m_bSimulating || v.m_bMonitoring))
        return;
    if (v.m_nPanelMode != kMenus || (!editor && v.m_nPanelPage != kParamListPage)) {
        v.Invalidate();
        return;
    }
    const int c = v.m_nLcdCursor;
    if (c < 0 || c >= CQM5LADDERView::kLcdCells) {
        v.Invalidate();
        return;
    }
    v.m_anLcdGlyph[c] = v.m_nCursorGlyph;
    if (!editor || v.m_nPanelEdit != kBrowsing) {
        if (v.m_nPanelEdit == kElementPageShown && v.m_bPanelShift) {
            v.m_bPanelShift = 0;
            v.m_nPanelEdit = kElementResetAsked;
            const int name = (v.m_nLcdTopLine + kNameRow) * kColumns + kCoilColumn;
            for (int i = 0; i < 4; ++i)
                v.m_anSavedCoil[i] = v.m_anLcdGlyph[name + i];
            ShowClearQuestion();
        }
    } else if (v.m_bPanelShift) {
        v.m_nPanelEdit = kRowDeletionAsked;
        ShowRowQuestion();
        v.m_bPanelShift = 0;
    } else if (v.m_nRowFormat != kWideRows) {
        const int column = c % kColumns;
        const bool contact = column < kCoilColumn;
        if (contact && c % 4 == kConnector)
            DeleteConnector(v, c);
        else if (!(contact && c % 4 == kSecondDigit && c >= kColumns))
            DeleteCell(v, c);
        ShowProgramEditorPage();
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[c];
    v.Invalidate();
}
