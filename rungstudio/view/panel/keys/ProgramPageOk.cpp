// The OK key on the LCD program editor, the parameter list and the element
// edit page: rows inserted and deleted, an edited cell written into the
// rungs, an element's parameters reset, a page field written into the
// element's record. These are the only places where the panel changes the
// program itself; only an inserted row is an undo step.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/keys/EditorOkSteps.h"

#include "document/CQM5LADDERDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

namespace {

constexpr int kColumns = 16;
constexpr int kCoilColumn = 12;
constexpr int kEditorPage = 1;
constexpr int kElementEditPage = 3;
constexpr int kBrowsing = 0;
constexpr int kCellEdit = 1;
constexpr int kElementPageShown = 3;
constexpr int kFieldEdit = 4;
constexpr int kKindChosen = 5;
constexpr int kRowDeletionAsked = 88;
constexpr int kElementResetAsked = 89;
// The kind cell of a block page on pages 1 and 2, where state 5 leaves
// the cursor.
constexpr int kBlockKindCell = 45;
constexpr int kCoilPrefixGlyph = 771;

bool IsPlainCoilKind(char kind)
{
    return kind == 'M' || kind == 'N' || kind == 'Q' || kind == 'Y' || kind == ' ';
}

// The element name kept in four glyph cells: prefix, kind letter and two
// hexadecimal digits; the number -1 when the digits name none.
struct ElementName {
    char prefix;
    char kind;
    int number;
};

ElementName NameOfGlyphs(const int* glyphs)
{
    const char high[2] = {GlyphToChar(glyphs[2]), GlyphToChar(glyphs[3])};
    return {GlyphToChar(glyphs[0]), GlyphToChar(glyphs[1]), HexPairValue(high)};
}

} // namespace

void CLadderRelayPanel::ProgramPageOk()
{
    CQM5LADDERView& v = m_view;
    const int page = v.m_nPanelPage;
    const int c = v.m_nLcdCursor;
    if (c < 0 || c >= CQM5LADDERView::kLcdCells)
        return;
    // The blinking cursor may stand in the cell: the field is read from
    // the glyph it keeps aside, on the element edit page as well.
    v.m_anLcdGlyph[c] = v.m_nCursorGlyph;
    switch (v.m_nPanelEdit) {
    case kBrowsing:
        if (page == kElementEditPage || v.m_nRowFormat != 0)
            break;
        if (v.m_bPanelShift)
            InsertEditorRow();
        else
            OpenCoilElementPage();
        break;
    case kRowDeletionAsked:
        if (page == kEditorPage && v.m_nRowFormat == 0)
            DeleteEditorRow();
        break;
    case kElementResetAsked:
        ResetSavedElement();
        break;
    case kCellEdit:
        if (page == kEditorPage && v.m_nRowFormat == 0)
            WriteEditedCell();
        break;
    case kKindChosen:
        v.m_nPanelEdit = kElementPageShown;
        if (page != kElementEditPage) {
            const int origin = v.m_bListPage ? 0 : kColumns * v.m_nLcdTopLine;
            v.m_nLcdCursor = origin + kBlockKindCell;
            v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
        }
        break;
    case kFieldEdit:
        WriteElementField();
        break;
    default:
        break;
    }
}

// The display line of program row r, and the rows and lines below moved
// down by one; only while the last display line is empty, so that no row
// is lost.
void CLadderRelayPanel::InsertEditorRow()
{
    CQM5LADDERView& v = m_view;
    if (!v.IsLineEmpty(v.m_nLineCount - 1))
        return;
    const int row = v.m_nLcdCursor / kColumns;
    const int line = v.DisplayLineOfRow(row);
    if (line < 0)
        return;
    v.InsertEmptyRow(row);
    v.EmptyDeletedRow(row);
    v.InsertDisplayLine(line);
    v.PushUndoSnapshot();
    ShowProgramEditorPage();
    v.m_nCursorGlyph = LcdGlyph::Blank;
}

void CLadderRelayPanel::DeleteEditorRow()
{
    CQM5LADDERView& v = m_view;
    const int row = v.m_nLcdCursor / kColumns;
    const int line = v.DisplayLineOfRow(row);
    if (line >= 0)
        v.RemoveDisplayLines(line, 1);
    v.RemoveRows(row, 1);
    ShowProgramEditorPage();
    v.m_nPanelEdit = kBrowsing;
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

// A coil of a function element opens the element's page; M, N, Q and Y
// have none, and a blank cell does nothing.
void CLadderRelayPanel::OpenCoilElementPage()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    const int column = c % kColumns;
    const int* cells = v.m_anLcdGlyph;
    if (cells[c] == LcdGlyph::Blank || column < kCoilColumn)
        return;
    const int coil = c - column + kCoilColumn;
    if (column == kCoilColumn && cells[coil + 1] == kCoilPrefixGlyph)
        return;
    const char* text = v.m_Text + coil;
    if (IsPlainCoilKind(text[1]))
        return;
    if (cells[coil] == EditorOk::kPairedPrefixGlyph && cells[coil + 1] == CharToGlyph('T'))
        v.m_bTimerFromCoil = 1;
    OpenElementPageOf(coil);
}

void CLadderRelayPanel::OpenElementPageOf(int coil)
{
    CQM5LADDERView& v = m_view;
    const char* text = v.m_Text + coil;
    v.m_nPanelEdit = kElementPageShown;
    v.m_nEditorCursor = v.m_nLcdCursor;
    BuildBlockParamPage(text[0], text[1], HexPairValue(text + 2));
}

// Answered the reset question: the element named by the kept cells gets
// the defaults of its kind, and its page is drawn again.
void CLadderRelayPanel::ResetSavedElement()
{
    CQM5LADDERView& v = m_view;
    const ElementName name = NameOfGlyphs(v.m_anSavedCoil);
    const CQM5LADDERDoc* doc = v.GetDocument();
    EditorOk::ResetElementRecord(v, name.prefix, name.kind, name.number, doc ? doc->m_nModelCode : 0);
    v.m_nPanelEdit = kElementPageShown;
    if (v.m_nPanelPage == kElementEditPage)
        BuildBlockEditPage(name.prefix, name.kind, name.number);
    else
        BuildBlockParamPage(name.prefix, name.kind, name.number);
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}
