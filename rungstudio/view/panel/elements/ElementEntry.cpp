// The main menu's ways into the element pages: the parameter list and the
// labelled page, which both start on the first timer, and the list of every
// data register.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/elements/BlockPageCells.h"

#include "document/CQM5LADDERDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "operands/OperandCodes.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kColumns = BlockPageCells::kColumns;
constexpr int kElementPageEdit = 3;
// The kind letter of the page's element name, (2,13).
constexpr int kNameLetterCell = 2 * kColumns + 13;
constexpr int kRegisterValueColumn = 5;

// A register's value as the list shows it: a sign place, then the digits.
CString RegisterListText(const BYTE* field)
{
    CString t = FormatProgramOperand(field, 6, kRegisterForm);
    if (t.IsEmpty())
        return t;
    if (t[0] == '0')
        return ' ' + t.Mid(1);
    if (t[0] == '-')
        return '-' + t.Mid(2);
    return ' ' + t;
}

} // namespace

void CLadderRelayPanel::OpenParamListPage()
{
    CQM5LADDERView& v = m_view;
    // The relay's parameter list counts as an edit of the program.
    if (CQM5LADDERDoc* doc = v.GetDocument())
        doc->SetModifiedFlag();
    std::fill(v.m_anLcdGlyph, v.m_anLcdGlyph + BlockPageCells::kCells, LcdGlyph::Blank);
    v.m_nLcdCursor = 0;
    v.m_nPanelEdit = kElementPageEdit;
    v.m_bListPage = 1;
    BuildBlockParamPage(' ', 'T', 1);
    v.m_nLcdCursor = kNameLetterCell;
    v.m_nCursorGlyph = v.m_anLcdGlyph[kNameLetterCell];
}

void CLadderRelayPanel::OpenParamEditPage()
{
    CQM5LADDERView& v = m_view;
    v.m_nLcdCursor = 0;
    v.m_nPanelEdit = kElementPageEdit;
    BuildBlockEditPage(' ', 'T', 1);
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

void CLadderRelayPanel::ShowDataRegisterList()
{
    CQM5LADDERView& v = m_view;
    std::fill(v.m_anLcdGlyph, v.m_anLcdGlyph + CQM5LADDERView::kLcdCells, LcdGlyph::Blank);
    for (int number = 1; number <= decltype(CLadderGrid::m_DataRegTable)::kRecordCount; ++number) {
        int* line = v.m_anLcdGlyph + (number - 1) * kColumns;
        char name[8];
        std::snprintf(name, sizeof name, "DR%.2X", number);
        for (int i = 0; i < 4; ++i)
            line[i] = CharToGlyph(name[i]);
        line[4] = LcdGlyph::Equals;
        const CString text = RegisterListText(v.m_DataRegTable.Record(number) + 1);
        for (int i = 0; i < text.GetLength() && kRegisterValueColumn + i < kColumns; ++i)
            line[kRegisterValueColumn + i] = CharToGlyph(text[i]);
    }
}
