// The ladder view's print job: the preparation that works out the range,
// the listing, the link marks and the pages, and the flag the main frame
// reads while a job or preview runs.
#include "view/CQM5LADDERView.h"

#include "view/printing/CLadderPrintingFrame.h"
#include "view/printing/LadderListing.h"

#include "gdi/CDC.h"
#include "protocol/HexDigits.h"
#include "ui/Afx.h"

#include <algorithm>
#include <cstring>

namespace {
const int kLinesWithTitleBlock = 12;
const int kLinesWithoutTitleBlock = 16;
const int kHmiPagesFull = 4;
const int kHmiPagesCompact = 2;
const int kBlankGlyph = 279;

void TellFrame(BOOL printing)
{
    if (auto* frame = dynamic_cast<CLadderPrintingFrame*>(AfxGetMainWnd()))
        frame->SetPrinting(printing);
}
} // namespace

int CQM5LADDERView::DefaultPrintLastLine() const
{
    int commentEnd = 0;
    int programEnd = 0;
    for (int line = std::min(m_nLineCount, kMaxDisplayLines) - 1; line >= 0; --line) {
        if (IsCommentLine(line)) {
            if (!commentEnd)
                commentEnd = line + 1;
        } else if (!IsLineEmpty(line)) {
            programEnd = line + 1;
            break;
        }
    }
    return m_bPrintCommentLines && commentEnd > programEnd ? commentEnd : programEnd;
}

int CQM5LADDERView::CountLadderPages(int linesPerPage) const
{
    if (m_nPrintFirstLine == 0 && m_nPrintLastLine == 0)
        return 0;
    int lines = m_nPrintLastLine - m_nPrintFirstLine + 1;
    if (m_nPrintFirstLine == 0)
        --lines;
    const int perPage = std::max(1, linesPerPage);
    return lines / perPage + (lines % perPage != 0 ? 1 : 0);
}

CLadderPrintState::PageCounts CQM5LADDERView::CountPrintPages(int listingLines, const PrintedSheet& sheet) const
{
    PageCounts counts;
    counts.ladder = CountLadderPages(sheet.LadderLines());
    counts.listing = m_bPrintParameters ? sheet.Listing().PagesFor(listingLines) : 0;
    counts.hmi = !m_bPrintHmiScreens ? 0 : m_nCapacityMode == 0 ? kHmiPagesFull : kHmiPagesCompact;
    return counts;
}

PrintedSheet CQM5LADDERView::SheetOf(CDC* pDC) const
{
    if (PrintedSheet::TellsItsPage(pDC))
        return PrintedSheet::OnPrinter(pDC, m_bPrintTitleBlock, m_nPrintLinesPerPage);
    return PrintedSheet::OnPaper(m_nPaperSize, m_bPrintTitleBlock, m_nPrintLinesPerPage);
}

int CQM5LADDERView::FindListingPosition(int kind, int number) const
{
    const int order = ListingOrderOfKind(kind);
    return order < 0 ? -1 : ::FindListingPosition(m_PrintLines[order], kind, number);
}

int CQM5LADDERView::ListedLineCount() const
{
    int lines = 0;
    for (const auto& kind : m_PrintLines)
        lines += int(kind.size());
    return lines;
}

int CQM5LADDERView::BuildPrintListing()
{
    for (auto& lines : m_PrintLines)
        lines.clear();
    int listed = 0;
    for (int row = 0; row < g_RowCount; ++row) {
        const char* coil = m_Text + (row + 1) * g_RowWidth - kCellWidth;
        const int kind = ListingKindOfCoil(coil);
        const int high = HexDigitValue(coil[2]);
        const int low = HexDigitValue(coil[3]);
        if (!kind || high < 0 || low < 0)
            continue;
        const int n = high * 16 + low;
        std::vector<ListingLine>& lines = m_PrintLines[ListingOrderOfKind(kind)];
        for (const ListingLine& line : ListingLinesOf(*this, kind, n)) {
            const int after = FindListingPosition(kind, ListingLineNumber(line, kind));
            lines.insert(lines.begin() + (after + 1), line);
            ++listed;
        }
    }
    return listed;
}

// With comment lines printed the marks follow the display lines, and a link
// runs on through the comment lines right above its row.
void CQM5LADDERView::MarkPrintedLinks()
{
    std::memset(m_PrintLinkMarks, 0, sizeof m_PrintLinkMarks);
    const int boundaries = m_nRowFormat == 0 ? 3 : 5;
    int row = 0;
    for (int line = 0; line < std::min(m_nLineCount, kMaxDisplayLines); ++line) {
        if (IsCommentLine(line))
            continue;
        for (int c = 0; c < boundaries && row < g_RowCount; ++c) {
            if (m_Link[row * g_RowWidth + c * kCellWidth + 2] != kLinkToRowAbove)
                continue;
            if (!m_bPrintCommentLines) {
                m_PrintLinkMarks[row][c] = 1;
                continue;
            }
            for (int above = line; above >= 0 && (above == line || IsCommentLine(above)); --above)
                m_PrintLinkMarks[above][c] = 1;
        }
        ++row;
    }
}

BOOL CQM5LADDERView::OnPreparePrinting(CPrintInfo* pInfo)
{
    const PrinterState printer = GetPrinterState();
    if (printer == PrinterState::None)
        return DoPreparePrinting(pInfo);
    if (printer == PrinterState::NoDevice)
        return FALSE;
    pInfo->m_nOrientation = DMORIENT_PORTRAIT;
    pInfo->m_nPaperSize = m_nPaperSize;
    if (!m_bPrintRangeSet)
        m_nPrintLastLine = DefaultPrintLastLine();
    m_nPrintLinesPerPage = m_bPrintTitleBlock ? kLinesWithTitleBlock : kLinesWithoutTitleBlock;
    int listed = 0;
    if (m_bPrintParameters)
        listed = BuildPrintListing();
    MarkPrintedLinks();
    std::fill(&m_HmiGlyphs[0][0], &m_HmiGlyphs[0][0] + kHmiScreenCount * kHmiCells, kBlankGlyph);
    RenderHmiScreensForPrint();
    // Counted on the chosen paper; the job's start counts again once the
    // print dialog has settled the paper the job prints on.
    const PageCounts counts = CountPrintPages(listed, SheetOf(nullptr));
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(UINT(counts.ladder + counts.listing + counts.hmi));
    const BOOL prepared = DoPreparePrinting(pInfo);
    pInfo->m_nNumPreviewPages = 1;
    return prepared;
}

// The sheet the job prints on, whichever dialog chose its size and
// orientation, decides how many ladder lines and listing rows a page holds,
// and so the pages. A context that does not tell its page leaves the count
// on the chosen paper.
void CQM5LADDERView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_RunningPrintJobs.Begin(*pInfo);
    TellFrame(TRUE);
    if (!PrintedSheet::TellsItsPage(pDC))
        return;
    const PageCounts counts = CountPrintPages(ListedLineCount(), SheetOf(pDC));
    pInfo->SetMaxPage(UINT(counts.ladder + counts.listing + counts.hmi));
}

// A print from the preview ends while the preview still shows.
void CQM5LADDERView::OnEndPrinting(CDC*, CPrintInfo* pInfo)
{
    m_RunningPrintJobs.End(*pInfo);
    TellFrame(m_RunningPrintJobs.Any());
}
