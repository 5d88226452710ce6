// A printed page of the ladder program: which kind of page a job page is,
// the title block, and the ladder pages of both row layouts.
#include "view/CQM5LADDERView.h"

#include "view/printing/LadderPageLines.h"
#include "view/printing/LadderPageUnits.h"
#include "view/printing/LadderPrintTools.h"

#include "printing/PrintPagePlace.h"
#include "rungstudio_print_ids.h"

#include <algorithm>

namespace {
// Contact cells in a row of either layout; the coil cell follows right after them, so these counts
// also give its offset in the row.
const int kContactCellsFour = 3;
const int kContactCellsSix = 5;

// x of a contact cell's left end, its two plates and its right end, in mm.
struct ContactColumns {
    double left;
    double firstPlate;
    double secondPlate;
    double right;
    // Where the operand's name starts above the contact, and below it where its operand comment
    // starts.
    double text;
    double comment;
};
// Each cell's right end is the next one's left end (60, 92), so the wires join up; kFourCellLinks
// repeats the right ends.
const ContactColumns kFourCellContacts[kContactCellsFour] = {
    {25, 38, 42, 60, 43.5, 35}, {60, 73, 77, 92, 77.5, 69}, {92, 103, 107, 124, 108.5, 100}};
ContactColumns ContactColumnsOf(BOOL sixCells, int c)
{
    if (!sixCells)
        return kFourCellContacts[c];
    // Six-cell contacts are 20 mm wide: cell 2 runs from 65 to 85 with its plates at 73 and 77.
    // The index is not checked, so c has to stay below the layout's contact count.
    const double left = 25 + 20.0 * c;
    return {left, left + 8, left + 12, left + 20, 38 + 20.0 * c, 28 + 20.0 * c};
}
const double kFourCellLinks[kContactCellsFour] = {60, 92, 124};

// Above 127, so a coil character has to be cast to BYTE before it is compared with these; a signed
// char would be negative and never match.
const BYTE kSetCoil = 0xE2;
const BYTE kResetCoil = 0xE3;

bool IsLetter(char c)
{
    return c >= 'A' && c <= 'z';
}
// Begins at 'B': an 'A' gets no contact or coil symbol, while IsLetter accepts it and its text
// still prints.
bool IsUpper(char c)
{
    return c >= 'B' && c <= 'Z';
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Draws on one ladder line, y from its top a (mm below the content top).
class LadderLinePainter {
public:
    // Keeps references to the units and tools, so both have to outlive the painter. Only y is
    // relative to the ladder line; x counts from the page's origin.
    LadderLinePainter(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, double a)
        : m_pDC(pDC), m_u(u), m_tools(tools), m_a(a)
    {
    }
    void Thin(double x1, double y1, double x2, double y2)
    {
        m_pDC->SelectObject(&m_tools.thin);
        Line(m_pDC, m_u.X(x1), m_u.Y(m_a + y1), m_u.X(x2), m_u.Y(m_a + y2));
    }
    void Thick(double x1, double y1, double x2, double y2)
    {
        m_pDC->SelectObject(&m_tools.thick);
        Line(m_pDC, m_u.X(x1), m_u.Y(m_a + y1), m_u.X(x2), m_u.Y(m_a + y2));
    }
    // Uses the font and colour selected at the time; the callers set both beforehand.
    void Text(double x, double y, const CString& text)
    {
        m_pDC->TextOut(m_u.X(x), m_u.Y(m_a + y), text);
    }
    void Circle(double left, double top, double right, double bottom)
    {
        m_pDC->SelectObject(&m_tools.thick);
        // Without the null brush the ellipse would be filled with the context's current brush. The
        // brush is put back afterwards, while the thick pen stays selected; Thin and Thick each
        // select their own pen.
        CGdiObject* brush = m_pDC->SelectStockObject(NULL_BRUSH);
        m_pDC->Ellipse(m_u.X(left), m_u.Y(m_a + top), m_u.X(right), m_u.Y(m_a + bottom));
        m_pDC->SelectObject(brush);
    }

private:
    CDC* m_pDC;
    const LadderPageUnits& m_u;
    LadderPrintTools& m_tools;
    double m_a;
};

// The cell's first character decides the symbol: '-' is a plain wire, an upper case letter a
// contact, a lower case one the same contact with a stroke through it. Anything else leaves a gap
// in the row.
void DrawContact(LadderLinePainter& paint, const ContactColumns& x, char letter, BOOL sixCells)
{
    if (letter == '-') {
        paint.Thin(x.left, 3, x.right, 3);
        return;
    }
    const bool normal = IsUpper(letter);
    const bool negated = letter >= 'b' && letter <= 'z';
    if (!normal && !negated)
        return;
    paint.Thin(x.left, 3, x.firstPlate, 3);
    paint.Thick(x.firstPlate, 0, x.firstPlate, 6);
    paint.Thick(x.secondPlate, 0, x.secondPlate, 6);
    paint.Thin(x.secondPlate, 3, x.right, 3);
    if (negated) {
        if (sixCells)
            paint.Thin(x.secondPlate, 0, x.firstPlate, 6);
        else
            paint.Thin(x.secondPlate, 1, x.firstPlate, 5);
    }
}

// The coil's first character is its function and the second its operand's first letter; without a
// letter from B to Z in the second place nothing is drawn, not even the wires.
void DrawCoil(LadderLinePainter& paint, const char* coil, BOOL sixCells)
{
    if (!IsUpper(coil[1]))
        return;
    paint.Circle(132, 0, 139, 7);
    // Starts at the right end of the last contact, 124 mm with four cells and 125 (25 + 5 * 20)
    // with six; the wire after the circle ends on the frame's rule at 157.
    paint.Thin(sixCells ? 125 : 124, 3, 132, 3);
    paint.Thin(139, 3, 157, 3);
    const BYTE function = BYTE(coil[0]);
    if (function == kSetCoil || function == kResetCoil) {
        paint.Thin(135.6, 1, 135.6, 5);
        // The two short strokes make the vertical line an arrow, pointing up for a set coil and
        // down for a reset coil.
        if (function == kSetCoil) {
            paint.Thin(135.5, 1, 133.5, 3);
            paint.Thin(135.5, 1, 137.5, 3);
        } else {
            paint.Thin(135.6, 5, 133.6, 3);
            paint.Thin(135.6, 5, 137.6, 3);
        }
    } else if (coil[0] == 'P' && coil[1] != 'I') {
        // A coil whose text begins with PI is kept out of this branch, as its P is part of the
        // name and not a function.
        paint.Text(135, 1, "P");
    }
}

CString ContactText(const char* cell)
{
    // A cell beginning with D or d shows that letter alone; the others show their first three
    // characters.
    CString text;
    if (cell[0] == 'D' || cell[0] == 'd')
        text.Format("%c", cell[0]);
    else
        text.Format("%c%c%c", cell[0], cell[1], cell[2]);
    return text;
}
} // namespace

void CQM5LADDERView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nRowFormat == 1) {
        OnPrintSixCell(pDC, pInfo);
        return;
    }
    PrintJobPage(pDC, pInfo);
}

void CQM5LADDERView::OnPrintSixCell(CDC* pDC, CPrintInfo* pInfo)
{
    PrintJobPage(pDC, pInfo);
}

// Draws one page of the job in either layout: first the title block, if chosen, then the ladder,
// listing or HMI page that the page number falls on.
void CQM5LADDERView::PrintJobPage(CDC* pDC, CPrintInfo* pInfo)
{
    // In this mode one logical unit is one device pixel, the unit LadderPageUnits calculates in.
    pDC->SetMapMode(MM_TEXT);
    const LadderPageUnits units(pDC, pInfo->m_rectDraw, m_bPrintTitleBlock);
    LadderPrintTools tools(units);
    // The tools end with this function, so the old pen and font are kept and selected again below;
    // a GDI object should not be destroyed while a context holds it.
    CPen* oldPen = pDC->SelectObject(&tools.thin);
    CFont* oldFont = pDC->SelectObject(&tools.small);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const int page = int(pInfo->m_nCurPage);
    // The title block's page total: the end of the chosen page range, or the job's last page when
    // that comes earlier.
    const int lastPage = int(std::min(pInfo->GetToPage(), pInfo->GetMaxPage()));
    if (m_bPrintTitleBlock)
        PrintTitleBlock(pDC, units, tools, page, lastPage);
    // The page is drawn on the sheet the job counted its pages on.
    const PrintedSheet sheet = SheetOf(pDC);
    const int ladderPages = CountLadderPages(sheet.LadderLines());
    // Only the HMI count is taken from the result, so the listing lines can be passed as 0.
    const int hmiPages = CountPrintPages(0, sheet).hmi;
    PrintPageCounts counts;
    counts.diagram = ladderPages;
    counts.hmi = hmiPages;
    // The listing gets whatever the other two kinds leave: 9 pages in the job with 3 of the ladder
    // and 4 of the HMI screens make 2. This relies on the maximum page having been counted for the
    // same sheet, as OnBeginPrinting does.
    counts.paramList = std::max(0, int(pInfo->GetMaxPage()) - ladderPages - hmiPages);
    const PrintPagePlace place = PlacePrintPage(counts, page);
    if (place.kind == PrintPageKind::Diagram)
        PrintLadderPage(pDC, units, tools, place.number, ladderPages, sheet.LadderLines());
    else if (place.kind == PrintPageKind::ParamList && m_bPrintParameters)
        PrintListingFrame(pDC, units, tools, sheet.Listing(), place.number);
    else if (place.kind == PrintPageKind::Hmi && m_bPrintHmiScreens)
        PrintHmiPage(pDC, units, tools, place.number);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
}

void CQM5LADDERView::PrintTitleBlock(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page,
                                     int lastPage)
{
    pDC->SelectObject(&tools.thin);
    // Both helpers measure from the block's own top by TitleY; Y would place the rules 30 mm too
    // low.
    auto h = [&](double y, double x1, double x2) { Line(pDC, u.X(x1), u.TitleY(y), u.X(x2), u.TitleY(y)); };
    auto v = [&](double x, double y1, double y2) { Line(pDC, u.X(x), u.TitleY(y1), u.X(x), u.TitleY(y2)); };
    for (double y : {10.0, 15.0, 20.0, 25.0, 40.0})
        h(y, 15, 195);
    // These two rules start at 38, which leaves the remarks label one tall cell from 25 to 40
    // beside its three text lines.
    h(30, 38, 195);
    h(35, 38, 195);
    v(15, 10, 40);
    v(38, 10, 15);
    v(38, 25, 40);
    v(52, 15, 20);
    v(46, 20, 25);
    v(136, 10, 25);
    v(195, 10, 40);
    pDC->SelectObject(&tools.small);
    pDC->SetTextColor(RGB(0, 0, 0));
    // Texts from the block's top-left corner (15, 10).
    auto text = [&](double x, double y, const CString& s) { pDC->TextOut(u.X(15 + x), u.TitleY(10 + y), s); };
    text(5, 0.6, PrintString(IDS_TITLE_PROGRAM));
    // The texts are not printed in index order: 0 to 2 are program, author and company, 3 and 4
    // the date and version on the right, and 5 to 7 the three lines of remarks.
    text(28, 0.5, m_ProgramInfo[0]);
    text(5, 5.5, PrintString(IDS_TITLE_AUTHOR));
    text(42, 5.5, m_ProgramInfo[1]);
    text(5, 10.5, PrintString(IDS_TITLE_COMPANY));
    text(36, 10.5, m_ProgramInfo[2]);
    text(28, 15.5, m_ProgramInfo[5]);
    text(5, 20.5, PrintString(IDS_TITLE_REMARKS));
    text(28, 20.5, m_ProgramInfo[6]);
    text(28, 25.5, m_ProgramInfo[7]);
    text(128, 0.6, PrintString(IDS_TITLE_DATE));
    text(155, 0.5, m_ProgramInfo[3]);
    text(132, 5.5, PrintString(IDS_TITLE_VERSION));
    text(155, 5.5, m_ProgramInfo[4]);
    text(132, 10.5, PrintString(IDS_TITLE_PAGE));
    CString number;
    number.Format("%d/%d", page, lastPage);
    text(155, 10.5, number);
}

void CQM5LADDERView::PrintLadderPage(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page,
                                     int ladderPages, int linesPerPage)
{
    const int perPage = std::max(1, linesPerPage);
    // A range starting at 0 counts as starting at 1, as in CountLadderPages: both 0 to 20 and 1 to
    // 20 give 20 lines.
    int total = m_nPrintLastLine - m_nPrintFirstLine + 1 - (m_nPrintFirstLine == 0 ? 1 : 0);
    int lines = perPage;
    // The last page's frame is only as long as its lines: 20 lines at 16 a page leave 4 for page
    // 2. With no remainder the last page is full.
    if (page == ladderPages && total % perPage != 0)
        lines = total % perPage;
    lines = std::max(0, lines);
    pDC->SelectObject(&tools.bold);
    pDC->TextOut(u.X(15), u.Y(13), PrintString(IDS_LADDER_PAGE_LINES));
    pDC->TextOut(u.X(35), u.Y(13), PrintString(IDS_LADDER_PAGE_TITLE));
    pDC->SelectObject(&tools.thin);
    const double top = LadderPageLines::FrameTop();
    const double bottom = LadderPageLines::FrameBottom(lines);
    Line(pDC, u.X(15), u.Y(top), u.X(195), u.Y(top));
    for (double x : {15.0, 25.0, 157.0, 195.0})
        Line(pDC, u.X(x), u.Y(top), u.X(x), u.Y(bottom));
    const int bottomLine = LadderPageLines::ClosingRuleY(u, lines);
    Line(pDC, u.X(15), bottomLine, u.X(195), bottomLine);

    const int firstLine = std::max(0, m_nPrintFirstLine - 1) + (page - 1) * perPage;
    int row = firstLine;
    if (m_bPrintCommentLines) {
        row = 0;
        for (int line = 0; line < std::min(firstLine, kMaxDisplayLines); ++line)
            row += IsCommentLine(line) ? 0 : 1;
    }
    pDC->SelectObject(&tools.small);
    // The numbers have a pass of their own because drawing a comment line or a program row leaves
    // the bold font selected.
    for (int k = 0; k < lines; ++k) {
        CString number;
        number.Format("%.3d", m_nPrintFirstLine + (page - 1) * perPage + k);
        pDC->TextOut(u.X(18), u.Y(LadderPageLines::RowNumberTop(k)), number);
    }
    for (int k = 0; k < lines; ++k) {
        const int line = firstLine + k;
        const double a = LadderPageLines::LineTop(k);
        if (line >= kMaxDisplayLines)
            break;
        // Has to follow the indexing of MarkPrintedLinks: the display line when comment lines are
        // printed, the program row when they are not.
        int markIndex = row;
        if (m_bPrintCommentLines && IsCommentLine(line)) {
            PrintCommentLine(pDC, u, tools, line, a);
            markIndex = line;
        } else {
            // Stops before reading beyond the program text, even if the range asks for more lines.
            if (row >= g_RowCount)
                break;
            PrintProgramRow(pDC, u, tools, row, a);
            markIndex = m_bPrintCommentLines ? line : row;
            ++row;
        }
        const bool continues = k == perPage - 1 && line != 0 && line + 1 < m_nPrintLastLine;
        PrintLineLinks(pDC, u, tools, markIndex, k == 0, continues, a);
    }
}

void CQM5LADDERView::PrintCommentLine(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int line,
                                      double a)
{
    pDC->SelectObject(&tools.bold);
    const int oldExtra = pDC->SetTextCharacterExtra(1);
    pDC->SetTextColor(kCommentLineColour);
    // The texts lie 4 mm apart, the first 3 mm above the line's top and so 1 mm into its band.
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        pDC->TextOut(u.X(27), u.Y(a - 3 + 4.0 * i), m_CommentText[line][i]);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetTextCharacterExtra(oldExtra);
}

// Draws the symbols first, then the names above them and, if chosen, the operand comments below.
// The bold font selected on the way stays selected for the caller.
void CQM5LADDERView::PrintProgramRow(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int row,
                                     double a)
{
    const BOOL six = m_nRowFormat == 1;
    const int contacts = six ? kContactCellsSix : kContactCellsFour;
    const char* text = m_Text + row * g_RowWidth;
    const char* coil = text + contacts * kCellWidth;
    LadderLinePainter paint(pDC, u, tools, a);
    for (int c = 0; c < contacts; ++c)
        DrawContact(paint, ContactColumnsOf(six, c), text[c * kCellWidth], six);
    pDC->SelectObject(&tools.bold);
    DrawCoil(paint, coil, six);
    pDC->SetTextColor(RGB(0, 0, 0));
    for (int c = 0; c < contacts; ++c) {
        const char* cell = text + c * kCellWidth;
        if (IsLetter(cell[0]))
            paint.Text(ContactColumnsOf(six, c).text, -3, ContactText(cell));
    }
    CString coilText;
    // A letter in the function place is printed with the operand, four characters in all. The set
    // and reset codes are not letters by IsLetter, so those coils show only the three characters
    // after the code.
    if (IsLetter(coil[0]) && IsLetter(coil[1])) {
        coilText.Format("%c%c%c%c", coil[0], coil[1], coil[2], coil[3]);
        paint.Text(six ? 144 : 139, -3, coilText);
    } else if (IsLetter(coil[1])) {
        coilText.Format("%c%c%c", coil[1], coil[2], coil[3]);
        paint.Text(six ? 138 : 138.5, -3, coilText);
    }
    if (!m_bPrintOperandComments)
        return;
    pDC->SetTextColor(kOperandCommentColour);
    const int base = row * g_RowWidth;
    for (int c = 0; c < contacts; ++c)
        paint.Text(ContactColumnsOf(six, c).comment, 7, GetCellOperandComment(base + c * kCellWidth));
    // The coil's operand begins one character into its cell, after the function, hence the + 1.
    paint.Text(six ? 28 + 20.0 * contacts : 130, 7, GetCellOperandComment(base + contacts * kCellWidth + 1));
    pDC->SetTextColor(RGB(0, 0, 0));
}

// A link from the line above, from 2 mm above a page's first line, and on
// the page's last line a stub down to the next page's link.
void CQM5LADDERView::PrintLineLinks(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int markIndex,
                                    bool firstOnPage, bool continues, double a)
{
    const BOOL six = m_nRowFormat == 1;
    const int boundaries = six ? kContactCellsSix : kContactCellsFour;
    // Both indexes into the marks are checked, this line's here and the next line's below, so the
    // last mark row never looks past the table.
    if (markIndex < 0 || markIndex >= kLinkMarkRows)
        return;
    const bool hasNext = continues && markIndex + 1 < kLinkMarkRows;
    LadderLinePainter paint(pDC, u, tools, a);
    for (int c = 0; c < boundaries; ++c) {
        const double x = six ? 45 + 20.0 * c : kFourCellLinks[c];
        if (m_PrintLinkMarks[markIndex][c])
            paint.Thin(x, firstOnPage ? -2 : -13, x, 3);
        // The stub ends 11 mm below the line's top, 1 mm short of the frame's bottom, and the next
        // page takes the link up again at its first line.
        if (hasNext && m_PrintLinkMarks[markIndex + 1][c])
            paint.Thin(x, 3, x, 11);
    }
}
