// The ladder grid's display lines: the cursor and block fills, the operand
// texts above the cells and their comments below, the comment lines, and
// the contact, coil, wire and link symbols. While the program is simulated
// or monitored a contact's symbol takes the run's colour while it conducts;
// a wire, a link and a coil while the power flow reaches them, and so do
// the wires on either side of a contact, each by the power at its end.
#include "view/CQM5LADDERView.h"

#include "grid/LadderCoilRows.h"
#include "view/drawing/LadderGridGeometry.h"

#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"

#include <algorithm>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSelection = RGB(75, 125, 100);
const COLORREF kCommentLine = RGB(130, 115, 2);
// Eight characters of the 7-pixel-wide cell font take 56 pixels, so a comment starting at x0 - 15
// ends at x0 + 41, just inside its 60-pixel cell.
const int kOperandCommentLength = 8;

// The test starts at 'B': a cell holding 'A', 'a' or '-' is neither open nor negated, so it gets
// no contact or coil symbol.
bool IsOpenLetter(char c)
{
    return c >= 'B' && c <= 'Z';
}

bool IsNegatedLetter(char c)
{
    return c >= 'b' && c <= 'z';
}

// This range is wider than the two letter tests together, as it also takes 'a' and the signs
// between 'Z' and 'a'. The wire mark '-' sorts below 'A' and so gets no text.
bool HasOperandText(char c)
{
    return c > 'A' && c <= 'z';
}

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// The pens of a contact's wire in, its bars and its wire out.
struct ContactPens {
    // These pointers are borrowed from the LadderSymbolPens of the current paint, and two or all
    // three may name the same pen.
    CPen* in;
    CPen* bars;
    CPen* out;
};

// Two bars across the wire at x and x + 10, wired from `from` and on to
// `to`; a negated contact adds the diagonal.
void DrawContactSymbol(CDC* dc, int from, int x, int to, int top, bool negated, const ContactPens& pens)
{
    const int wire = top + 31;
    dc->SelectObject(pens.in);
    Line(dc, from, wire, x, wire);
    dc->SelectObject(pens.out);
    Line(dc, x + 10, wire, to, wire);
    // The bars' pen is selected last because the diagonal belongs to the bars. It stays selected
    // on return, so the caller must select its own pen before drawing on.
    dc->SelectObject(pens.bars);
    Line(dc, x, top + 18, x, top + 44);
    Line(dc, x + 10, top + 18, x + 10, top + 44);
    if (negated)
        Line(dc, x, top + 44, x + 10, top + 18);
}

} // namespace

template <class OnComment, class OnRow>
void CQM5LADDERView::WalkVisibleLines(const VisibleLines& lines, OnComment onComment, OnRow onRow) const
{
    int row = ProgramRowOfLine(lines.first);
    for (int line = lines.first; line < lines.last; ++line) {
        if (m_LineFlags[line] == 1) {
            onComment(line);
            continue;
        }
        // Rows from g_RowCount on hold no program, so the walk ends here before a callback can
        // index the planes with such a row.
        if (row >= g_RowCount)
            break;
        onRow(line, row++);
    }
}

// The three symbol pens: idle, and an on-cell while monitoring or simulating.
struct LadderSymbolPens {
    // A powered symbol differs from an idle one in width as well as colour. The pens must outlive
    // their selection into the DC, so DrawRows owns them and puts the old pen back before they go.
    CPen idle{PS_SOLID, 1, RGB(0, 0, 255)};
    CPen monitoring{PS_SOLID, 2, RGB(255, 0, 255)};
    CPen simulating{PS_SOLID, 2, RGB(0, 255, 0)};
};

void CQM5LADDERView::DrawGridRows(CDC* pDC)
{
    if (!IsFourCellLayout()) {
        DrawGridRowsWide(pDC);
        return;
    }
    DrawRows(pDC, GridGeometryOf(0, m_rcWidestClient.Width()));
}

void CQM5LADDERView::DrawGridRowsWide(CDC* pDC)
{
    DrawRows(pDC, GridGeometryOf(1, m_rcWidestClient.Width()));
}

void CQM5LADDERView::DrawRows(CDC* dc, const LadderGridGeometry& g)
{
    // The fills are opaque and have to come first; drawn later they would cover the texts and
    // symbols.
    DrawSelectionFills(dc, g);

    LadderSymbolPens pens;
    CFont cellFont;
    cellFont.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, "Courier New");
    CPen* oldPen = dc->SelectObject(&pens.idle);
    CFont* oldFont = dc->SelectObject(&cellFont);
    // A transparent background lets the selection colour show through behind the texts, and the
    // hollow brush selected next keeps a coil's circle from being filled.
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SelectStockObject(HOLLOW_BRUSH);
    dc->SetTextColor(kBlack);

    CRect clip;
    dc->GetClipBox(&clip);
    // Only lines touching the clip box are walked for texts and symbols. The selection fills above
    // are not limited this way and rely on the DC's clipping.
    const VisibleLines lines = LinesBetween(clip.top, clip.bottom, m_nLineCount);
    if (m_bShowOperandText)
        DrawOperandTexts(dc, g, lines);
    if (m_bShowOperandComment)
        DrawOperandComments(dc, g, lines);
    WalkVisibleLines(
        lines, [&](int line) { DrawCommentLine(dc, line); },
        [&](int line, int row) { DrawProgramLine(dc, g, pens, line, row); });

    // The old font and pen go back before the local ones are destroyed, since GDI objects must not
    // be deleted while selected.
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}

void CQM5LADDERView::DrawSelectionFills(CDC* dc, const LadderGridGeometry& g)
{
    // Rectangle draws its border with the pen, so the pen has the brush's colour to make the fill
    // one even area.
    CPen pen(PS_SOLID, 1, kSelection);
    CBrush brush(kSelection);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    const auto band = [&](int line) { dc->Rectangle(g.x0 - 18, LineTop(line), g.rightRail, LineTop(line) + 62); };
    if (m_bBlockStartSet)
        band(m_nBlockStart);
    if (m_bBlockEndSet)
        band(m_nBlockEnd);
    if (m_bBlockStartSet && m_bBlockEndSet)
        for (int line = std::min(m_nBlockStart, m_nBlockEnd) + 1; line < std::max(m_nBlockStart, m_nBlockEnd); ++line)
            band(line);
    for (int column = 0; column < kGridColumns; ++column)
        for (int line = 0; line < m_nLineCount; ++line)
            if (m_CursorMap[column][line])
                dc->Rectangle(g.x0 - 18 + kGridPitch * column, LineTop(line), g.x0 + 42 + kGridPitch * column,
                              LineTop(line) + 62);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CQM5LADDERView::DrawOperandTexts(CDC* dc, const LadderGridGeometry& g, const VisibleLines& lines)
{
    CString text;
    WalkVisibleLines(lines, [](int) {}, [&](int line, int row) {
        const char* cells = m_Text + row * g.rowWidth;
        const int y = LineTop(line) + 5;
        for (int k = 0; k < g.Contacts(); ++k) {
            const char* cell = cells + kCellWidth * k;
            if (!HasOperandText(cell[0]))
                continue;
            // For D only the letter is shown; the other contacts show the letter and the two
            // characters after it.
            if (cell[0] == 'D' || cell[0] == 'd')
                text.Format("%c", cell[0]);
            else
                text.Format("%c%c%c", cell[0], cell[1], cell[2]);
            dc->TextOut(g.x0 + 6 + 124 * k, y, text);
        }
        // The coil is the row's last cell, and its letter stands in the second byte, after a
        // function byte. That first byte is shown only when it is part of a two-letter name.
        const char* coil = cells + g.rowWidth - kCellWidth;
        // This leaves only the callback for the current line; the walk goes on with the next one.
        if (!HasOperandText(coil[1]))
            return;
        if (IsTwoLetterCoil(coil[0], coil[1]))
            text.Format("%c%c%c%c", coil[0], coil[1], coil[2], coil[3]);
        else
            text.Format("%c%c%c", coil[1], coil[2], coil[3]);
        dc->TextOut(g.coilTextX, y, text);
    });
}

void CQM5LADDERView::DrawOperandComments(CDC* dc, const LadderGridGeometry& g, const VisibleLines& lines)
{
    WalkVisibleLines(lines, [](int) {}, [&](int line, int row) {
        const int rowStart = row * g.rowWidth;
        for (int k = 0; k < g.cells; ++k) {
            const bool isCoil = k == g.cells - 1;
            // The lookup takes the index of the operand's letter, which in the coil cell is one
            // byte further on. In a 16-byte row of four cells, the coil of row 2 gives 32 + 12 + 1
            // = 45.
            const CString comment = GetCellOperandComment(rowStart + kCellWidth * k + (isCoil ? 1 : 0));
            if (!comment.IsEmpty())
                dc->TextOut(g.x0 - 15 + 124 * k, LineTop(line) + 45, comment.Left(kOperandCommentLength));
        }
    });
}

void CQM5LADDERView::DrawCommentLine(CDC* dc, int line)
{
    const int x = GridOriginX() - 18;
    const int oldExtra = dc->SetTextCharacterExtra(1);
    dc->SetTextColor(kCommentLine);
    // The comment texts are indexed by display line, not by program row, and are set 15 pixels
    // apart.
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        dc->TextOut(x, LineTop(line) + 1 + 15 * i, m_CommentText[line][i]);
    // Colour and spacing are put back because the lines drawn next, such as a coil's "P", rely on
    // them.
    dc->SetTextColor(kBlack);
    dc->SetTextCharacterExtra(oldExtra);
}

void CQM5LADDERView::DrawProgramLine(CDC* dc, const LadderGridGeometry& g, LadderSymbolPens& pens, int line,
                                     int row)
{
    // Without monitoring or simulation the idle pen is used whatever the state arrays still hold.
    // Monitoring is tested first and wins if both flags are set.
    const auto penOf = [&](bool on) {
        if (on && m_bMonitoring)
            return &pens.monitoring;
        if (on && m_bSimulating)
            return &pens.simulating;
        return &pens.idle;
    };
    const auto powered = [&](int cell) { return m_CellPower[row][cell][0] == 1; };
    CPen* oldPen = dc->GetCurrentPen();
    const char* cells = m_Text + row * g.rowWidth;
    const int top = LineTop(line);
    const int wire = top + 31;

    for (int k = 0; k < g.Contacts(); ++k) {
        const int b = g.ContactX(k);
        // The first wire starts at the left rail, later ones at the previous cell's link, so that
        // a vertical link meets both wires.
        const int from = k == 0 ? g.x0 - 18 : g.LinkX(k - 1);
        const char letter = cells[kCellWidth * k];
        if (IsOpenLetter(letter) || IsNegatedLetter(letter)) {
            // The wire out takes the power at the start of the next cell, which for the last
            // contact is the coil's cell. A conducting contact without power thus has coloured
            // bars between idle wires.
            const ContactPens contactPens{penOf(powered(k)), penOf(m_CellState[row][k] == 1), penOf(powered(k + 1))};
            DrawContactSymbol(dc, from, b + 7, b + 75, top, IsNegatedLetter(letter), contactPens);
        } else if (letter == '-') {
            dc->SelectObject(penOf(powered(k)));
            Line(dc, from, wire, b + 75, wire);
        }
    }

    const int coilCell = g.cells - 1;
    // The cast to BYTE matters: with a signed char, 0xE2 and 0xE3 would be negative and the
    // comparisons below would fail.
    const BYTE f = BYTE(cells[g.rowWidth - 4]);
    const char letter = cells[g.rowWidth - 3];
    const int e = g.coilBox;
    const int railEnd = g.rightRail + 2;
    CPen* coilPen = penOf(powered(coilCell));
    dc->SelectObject(coilPen);
    if (IsOpenLetter(letter)) {
        dc->Ellipse(e, top + 20, e + 27, top + 47);
        Line(dc, g.lastWireEnd, wire, e, wire);
        Line(dc, e + 26, wire, railEnd, wire);
        // Both values draw the same shaft inside the circle: 0xE2 puts the arrow's tip at the top,
        // 0xE3 at the bottom.
        if (f == 0xE2 || f == 0xE3) {
            Line(dc, e + 13, top + 30, e + 13, top + 40);
            const int tip = f == 0xE2 ? top + 30 : top + 40;
            const int barb = f == 0xE2 ? top + 33 : top + 37;
            Line(dc, e + 13, tip, e + 10, barb);
            Line(dc, e + 13, tip, e + 16, barb);
        } else if (f == 'P' && letter != 'I') {
            dc->TextOut(e + 11, top + 27, "P");
        }
    } else if (IsNegatedLetter(letter)) {
        // A negated coil is drawn like a negated contact, but with one pen throughout, as it has a
        // single power state.
        DrawContactSymbol(dc, g.lastWireEnd, e + 3, railEnd, top, true, ContactPens{coilPen, coilPen, coilPen});
    } else if (letter == '-') {
        Line(dc, g.lastWireEnd, wire, g.lastWireEnd + 124, wire);
    }

    // Links rise to the wire of the program line above, past comment lines.
    int above = line;
    while (above > 0 && m_LineFlags[above - 1] == 1)
        --above;
    for (int k = 0; k < g.Contacts(); ++k) {
        if (m_Link[row * g.rowWidth + kCellWidth * k + 2] != kLinkToRowAbove)
            continue;
        dc->SelectObject(penOf(m_LinkPower[row][k] == 1));
        // LineTo leaves out its end point, so the link runs to top + 32 to reach the wire at top +
        // 31.
        Line(dc, g.LinkX(k), kGridPitch * above - 10, g.LinkX(k), top + 32);
    }
    dc->SelectObject(oldPen);
}
