// BlockStudio prints the same pages whether the print starts from File >
// Print or from the printer button of a print preview, and every page in
// the part of its sheet the print setup lets it ink: a program with input,
// AND, OR, timer, output and HMI blocks on a sheet of two pages across,
// with a wire from its first page to its second and a block standing
// across the border between them, is printed to a file by File > Print on
// A4 and on US Letter, then twice from one preview's printer button, on A4
// and on US Letter, the paper clicked in the toolkit's print dialog each
// time as a person does. Each file is judged by itself: its sheet, the
// block letters and the HMI screen's words as text, the words of every
// page as File > Print on A4 has them, no raster image on a page where
// that print has none, and on every page the frame and the title block
// found by their pixels, whole and centred in the printable area, nothing
// inked outside it (nor the parts of the wire and the block that belong to
// the other page), the margins white to the pixel as a reader sees the
// page smoothed. The preview shows both diagram pages as File > Print on
// A4 prints them, nothing outside their printable area either, and the
// first page as before after the prints, then again one step of zoom out,
// with white margins there too. Then some pages only are printed,
// each on a sheet of other margins: pages 2 and 3 of the job on a paper of
// uneven margins in portrait, page 3 on it in landscape, pages 2, 3 and 5
// on A4, the two diagram pages on A4 in portrait and in reverse landscape
// (upside down on the file's sheet), each page with its own number in the
// whole job and laid out inside that sheet's margins; a page beyond the
// job's last, and a range left empty, are each refused with a message, and
// no file written. Last, File > Print with two copies asked for by keys
// (All Pages clicked, Tab to Copies, "2" typed) prints every page twice.
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/PdfPageLines.h"
#include "smoke/support/PdfPages.h"
#include "smoke/support/PrintDialogPrinter.h"
#include "smoke/support/PrintSetupMargins.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct PrintCase {
    const char* paper;
    int points[2];   // the landscape sheet in PDF points
    bool fromPreview;
};
// The prints by File > Print first, then those from the preview.
const PrintCase kCases[] = {{"A4", {842, 595}, false},
                            {"US Letter", {792, 612}, false},
                            {"A4", {842, 595}, true},
                            {"US Letter", {792, 612}, true}};
const int kCaseCount = int(sizeof kCases / sizeof kCases[0]);
const int kFilePrints = 2;
// The steps that print from the preview and close it.
const int kPreviewSteps = 6;

// Prints of some pages only, by File > Print: the pages typed into the
// print dialog, each on its sheet, and the numbers of the pages printed.
// The job has five pages: two of the diagram, one of the parameter list
// and two of HMI screens.
struct PagesCase {
    const char* paper;
    const char* orientation;
    int points[2];  // the sheet in PDF points
    const char* pages;
    std::vector<int> numbers;
};
const PagesCase kPagesCases[] = {{kUnevenMarginsPaper, kPortrait, {595, 842}, "2-3", {2, 3}},
                                 {kUnevenMarginsPaper, kLandscape, {842, 595}, "3", {3}},
                                 {"A4", kLandscape, {842, 595}, "2-3,5", {2, 3, 5}},
                                 {"A4", kPortrait, {595, 842}, "1-2", {1, 2}},
                                 {"A4", kReverseLandscape, {842, 595}, "1-2", {1, 2}}};
const int kPagesCaseCount = int(sizeof kPagesCases / sizeof kPagesCases[0]);
const int kJobPages = 5;
// Page ranges the job refuses: pages beyond its last, and none (the
// range field emptied).
const char* const kRefusedPages[] = {"4-6", ""};
const int kRefusedCount = int(sizeof kRefusedPages / sizeof kRefusedPages[0]);
// The steps of those prints: each case's, each refused one's, the look for
// the last refused one's file.
const int kPagesSteps = 2 * kPagesCaseCount + 2 * kRefusedCount + 1;

// What a reader finds on the pages only where the blocks' symbols and the
// LCD characters print as text.
const char* const kBlockLetters[] = {"I", "AND", "OR", "T", "Q"};
const char kHmiText[] = "  PUMP RUNNING    TANK FULL";
const char* const kHmiWords[] = {"PUMP", "RUNNING", "TANK", "FULL"};

struct Seen {
    BOOL input = TRUE;
    int printed = 0;
    BOOL previewShown = FALSE;
    BOOL firstPageAgain = FALSE;
    unsigned long long firstPage = 0;
    unsigned long long firstPageAfterPrints = 0;
    BOOL previewClosed = FALSE;
    BOOL barsBack = FALSE;
    BOOL previewPictured = FALSE;
    BOOL secondPagePictured = FALSE;
    BOOL zoomedOutPictured = FALSE;
    int pagesPrinted = 0;
    std::string refusal[kRefusedCount];
    BOOL refusedWithoutFile[kRefusedCount] = {};
    BOOL copiesTyped = FALSE;
    BOOL copiesPrinted = FALSE;
    std::string folder;
    std::string dialogPaper[kCaseCount];
    std::vector<std::string> pictures;
};

Seen& Observed()
{
    static Seen seen;
    return seen;
}

void Note(BOOL done)
{
    Observed().input = Observed().input && done;
}

std::string CaseFile(int c)
{
    return Observed().folder + "/case-" + std::to_string(c) + ".pdf";
}

std::string PagesFile(int c)
{
    return Observed().folder + "/pages-" + std::to_string(c) + ".pdf";
}

// The preview's picture of the diagram page `page`.
std::string PreviewPicture(int page)
{
    return Observed().folder + "/preview-" + std::to_string(page) + ".pgm";
}

// The preview's picture of the first page one step of zoom out.
std::string ZoomedOutPicture()
{
    return Observed().folder + "/preview-zoomed-out.pgm";
}

// Whether no print was written into the working folder once the program
// handled what waits.
BOOL NoPrintWritten()
{
    WxSettle();
    return !std::filesystem::exists(PrintedFileIn(Observed().folder));
}

// The print dialog, once shown: the file printer, the case's paper turned
// to landscape, a click on Print.
void PrintOnceShown(CLaterAction& later, int c)
{
    ActOncePrintDialogShown(later, [c] {
        const BOOL chosen = ChooseFilePrinterOn(kCases[c].paper, kLandscape, "case " + std::to_string(c));
        Observed().dialogPaper[c] = WxPrintDialogPaper().c_str();
        Note(chosen && WxClickPrintDialogPrint());
    });
}

// The print dialog, once shown: the file printer, the case's pages, paper
// and orientation, a click on Print.
void PrintPagesOnceShown(CLaterAction& later, int c)
{
    ActOncePrintDialogShown(later, [c] {
        const PagesCase& want = kPagesCases[c];
        Note(ChooseFilePrinterForPages(want.pages, want.paper, want.orientation, "pages case " + std::to_string(c))
             && WxClickPrintDialogPrint());
    });
}

std::string CopiesFile()
{
    return Observed().folder + "/copies.pdf";
}

// The print dialog, once shown: the file printer and two copies typed
// after Tab from All Pages, then a click on Print.
void PrintTwoCopiesOnceShown(CLaterAction& later)
{
    PrintCopiesOnceShown(later, "2", [](BOOL typed, BOOL printed) {
        Observed().copiesTyped = typed;
        Note(printed);
    });
}

// Waits, a bounded while, for the preview to show page `page` drawn, other
// than the picture `other`; the picture's digest then, 0 when none came.
unsigned long long AwaitPreviewPage(int page, unsigned long long other)
{
    WxPrintPreviewSight sight;
    const bool shown = WaitForProgram([&] {
        return WxReadPrintPreview(sight) && sight.pageBox == page && sight.inkPixels > 0 && sight.pageDigest != other;
    });
    return shown ? sight.pageDigest : 0;
}

bool BarsBack(CMainFrame& main)
{
    return main.m_wndToolBar131.IsWindowVisible() && main.m_wndStatusBar.IsWindowVisible() && !main.m_bPrintPreview;
}

class CPrintPaperDriver : public CNewProgramDriver {
public:
    CPrintPaperDriver() : CNewProgramDriver("BlockStudio printing from the preview") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (step == 1) {
            if (!view)
                return FALSE;
            WriteProgram(*view);
        }
        if (step <= 2 * kFilePrints) {
            PrintByFilePrint(main, step);
            return TRUE;
        }
        switch (step - 2 * kFilePrints) {
        case 1:
            Observed().printed += KeepPrintedFile(Observed().folder, CaseFile(kFilePrints - 1));
            Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 2:
            Note(WxClickMenuItem(&main, "File", "Print Preview"));
            return TRUE;
        case 3:
            Observed().firstPage = AwaitPreviewPage(1, 0);
            Observed().previewShown = Observed().firstPage != 0;
            Observed().previewPictured = WxSavePrintPreviewPicture(PreviewPicture(1).c_str());
            SaveScreen("blockprintpaper-preview.png", Observed().pictures);
            PrintFromPreview(kFilePrints);
            return TRUE;
        case 4:
            PrintFromPreview(kFilePrints + 1);
            return TRUE;
        case 5:
            // The first page drawn anew once the prints ended.
            Note(WxClickPrintPreviewButton(WxPreviewButton::Next));
            {
                const unsigned long long secondPage = AwaitPreviewPage(2, Observed().firstPage);
                Note(secondPage != 0);
                Observed().secondPagePictured = WxSavePrintPreviewPicture(PreviewPicture(2).c_str());
                Note(WxClickPrintPreviewButton(WxPreviewButton::Previous));
                Observed().firstPageAfterPrints = AwaitPreviewPage(1, secondPage);
            }
            SaveScreen("blockprintpaper-preview-after-prints.png", Observed().pictures);
            Note(WxClickPrintPreviewButton(WxPreviewButton::ZoomOut));
            Observed().zoomedOutPictured = AwaitPreviewPage(1, Observed().firstPageAfterPrints) != 0
                                           && WxSavePrintPreviewPicture(ZoomedOutPicture().c_str());
            SaveScreen("blockprintpaper-preview-zoomed-out.png", Observed().pictures);
            Observed().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 6:
            // The closed preview goes at the toolkit's next idle time.
            Observed().barsBack = WaitForProgram([&main] { return BarsBack(main); });
            return TRUE;
        default:
            if (step - 2 * kFilePrints - kPreviewSteps <= kPagesSteps)
                return RunPagesStep(main, step - 2 * kFilePrints - kPreviewSteps);
            return PrintTwoCopies(main, step - 2 * kFilePrints - kPreviewSteps - kPagesSteps - 1);
        }
    }
    void FinishSteps(CTamblePCView*) override { m_later.DestroyWindow(); }

private:
    // The program: a sheet two pages across, the blocks side by side on
    // its first page, the HMI screen with two lines of text; a wire from a
    // switch on the first page to an output on the second, and a block
    // standing across the border between the pages, each page drawing
    // their parts on the other page's side.
    static void WriteProgram(CTamblePCView& view)
    {
        view.m_nPagesAcross = 2;
        view.m_nPagesDown = 1;
        const std::pair<int, const char*> blocks[] = {{BlockType::Input, "I01"}, {BlockType::And, "B001"},
                                                      {BlockType::Or, "B002"},   {BlockType::Timer, "B003"},
                                                      {BlockType::Output, "Q01"}};
        int x = 100;
        for (const auto& [type, name] : blocks) {
            PlaceBlock(view, type, name, x, 120);
            x += 150;
        }
        auto& hmi = dynamic_cast<CHMI&>(PlaceBlock(view, BlockType::Hmi, "H01", 100, 400));
        std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
        std::memcpy(hmi.m_chText, kHmiText, sizeof kHmiText - 1);
        PlaceBlock(view, BlockType::Input, "I02", 400, 450);
        PlaceBlock(view, BlockType::Output, "Q02", 1400, 450);
        view.ConnectPins(PinIndexOf(view, "I02", "0"), PinIndexOf(view, "Q02", "1"));
        PlaceBlock(view, BlockType::And, "B004", view.m_nPageCellWidth - 30, 250);
        view.Redraw(TRUE);
    }

    // File > Print in two steps: the File menu opened (the print dialog's
    // work arranged first), then its Print item.
    static void FilePrintStep(CMainFrame& main, int step, const std::function<void()>& arrange)
    {
        if (step % 2 == 0) {
            Note(WxClickMenuItem(&main, "File", "Print..."));
            return;
        }
        arrange();
        Note(WxClickMenuTitle(&main, "File"));
    }

    // Each case's File > Print, the print before kept.
    void PrintByFilePrint(CMainFrame& main, int step)
    {
        const int c = (step - 1) / 2;
        FilePrintStep(main, step, [this, c] {
            if (c > 0)
                Observed().printed += KeepPrintedFile(Observed().folder, CaseFile(c - 1));
            PrintOnceShown(m_later, c);
        });
    }

    // File > Print with two copies asked for in the print dialog, and the
    // file kept; FALSE past its steps.
    BOOL PrintTwoCopies(CMainFrame& main, int step)
    {
        switch (step) {
        case 0:
            PrintTwoCopiesOnceShown(m_later);
            Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 1:
            Note(WxClickMenuItem(&main, "File", "Print..."));
            return TRUE;
        case 2:
            Observed().copiesPrinted = KeepPrintedFile(Observed().folder, CopiesFile());
            return TRUE;
        default:
            return FALSE;
        }
    }

    // The preview's printer button and its print dialog; the preview shows
    // on meanwhile.
    void PrintFromPreview(int c)
    {
        PrintOnceShown(m_later, c);
        Note(WxClickPrintPreviewButton(WxPreviewButton::Print));
        Observed().printed += KeepPrintedFile(Observed().folder, CaseFile(c));
    }

    // The prints of some pages, each by File > Print, then the refused
    // prints, each print's file looked for before the next; FALSE after the
    // last look.
    BOOL RunPagesStep(CMainFrame& main, int step)
    {
        const int c = (step - 1) / 2;
        if (c < kPagesCaseCount) {
            FilePrintStep(main, step, [this, c] {
                if (c > 0)
                    Observed().pagesPrinted += KeepPrintedFile(Observed().folder, PagesFile(c - 1));
                PrintPagesOnceShown(m_later, c);
            });
            return TRUE;
        }
        const int r = c - kPagesCaseCount;
        if (r < kRefusedCount) {
            FilePrintStep(main, step, [this, r] {
                if (r == 0)
                    Observed().pagesPrinted += KeepPrintedFile(Observed().folder, PagesFile(kPagesCaseCount - 1));
                else
                    Observed().refusedWithoutFile[r - 1] = NoPrintWritten();
                PrintRefusedOnceShown(r);
            });
            return TRUE;
        }
        if (step != kPagesSteps)
            return FALSE;
        Observed().refusedWithoutFile[kRefusedCount - 1] = NoPrintWritten();
        return TRUE;
    }

    // A refused page range typed into the print dialog, Print clicked, and
    // the message that refuses it answered. The paper plays no part in
    // the refusal and is left as the dialog shows it.
    void PrintRefusedOnceShown(int r)
    {
        ActOncePrintDialogShown(m_later, [this, r] {
            const std::string print = std::string("refused pages \"") + kRefusedPages[r] + "\"";
            Note(ChooseFilePrinterForPages(kRefusedPages[r], print) && WxClickPrintDialogPrint());
            AnswerOnLaterTicks(m_later, m_refusals[r],
                               [r](const CString& text) { Observed().refusal[r] = text.c_str(); });
        });
    }

    CLaterAction m_later;
    CMessageBoxAnswer m_refusals[kRefusedCount] = {
        {VK_RETURN, "blockprintpaper-refusal.png", Observed().pictures},
        {VK_RETURN, "blockprintpaper-refusal-empty-range.png", Observed().pictures}};
};

bool HasWord(const PdfPage& page, const char* text)
{
    return std::any_of(page.words.begin(), page.words.end(), [text](const PdfWord& word) { return word.text == text; });
}

bool AnyPageHasWord(const std::vector<PdfPage>& pages, const char* text)
{
    return std::any_of(pages.begin(), pages.end(), [text](const PdfPage& page) { return HasWord(page, text); });
}

std::vector<std::string> SortedWords(const PdfPage& page)
{
    std::vector<std::string> words;
    for (const PdfWord& word : page.words)
        words.push_back(word.text);
    std::sort(words.begin(), words.end());
    return words;
}

// Lines as long as the frame's sides and the title block's rules are; no
// block or text draws one.
const double kFrameLinesLongerThan = 200;
// The rules of the title block's four rows: its top, three between the
// rows and the frame's bottom line.
const size_t kTitleBlockRules = 5;
const double kMarginsDifferAtMost = 3;
// Two lines meet when one ends within this of the other's middle: half a
// pen and half a pixel of the picture.
const double kLinesMeetWithin = 1.5;
// The preview's picture of a page is about a point to a pixel: a line lies
// within three of them where the print has it.
const double kPreviewLinesWithin = 3;

bool RunsBetween(const PdfLine& line, const PdfLine& first, const PdfLine& last)
{
    return line.from <= first.at + kLinesMeetWithin && line.to >= last.at - kLinesMeetWithin;
}

// The page's frame is its outermost long lines: all four meeting at the
// corners, centred in the part of the sheet the print setup lets the page
// ink (the left and right margins inside it equal, the top and bottom
// margins equal), and nothing inked outside that part; every rule of the
// title block runs from the frame's left side to its right side, so that
// no column of it is cut.
void ExpectFrameAndTitleBlockInArea(const PdfPageLines& lines, const PdfInkBox& area)
{
    ASSERT_GE(lines.vertical.size(), 2u) << "the frame's left and right sides";
    ASSERT_GE(lines.horizontal.size(), kTitleBlockRules + 1) << "the frame's top and the title block's rules";
    const PdfLine& left = lines.vertical.front();
    const PdfLine& right = lines.vertical.back();
    const PdfLine& top = lines.horizontal.front();
    const PdfLine& bottom = lines.horizontal.back();
    SCOPED_TRACE(testing::Message() << "margins in the printable area: left " << left.at - area.left << ", right "
                                    << area.right - right.at << ", top " << top.at - area.top << ", bottom "
                                    << area.bottom - bottom.at << " (pt)");
    EXPECT_TRUE(InkInside(lines.ink, area));
    EXPECT_NEAR(left.at - area.left, area.right - right.at, kMarginsDifferAtMost) << "the left and right margins";
    EXPECT_NEAR(top.at - area.top, area.bottom - bottom.at, kMarginsDifferAtMost) << "the top and bottom margins";
    EXPECT_TRUE(RunsBetween(left, top, bottom) && RunsBetween(right, top, bottom)) << "the frame's sides";
    EXPECT_TRUE(RunsBetween(top, left, right)) << "the frame's top";
    for (size_t r = lines.horizontal.size() - kTitleBlockRules; r < lines.horizontal.size(); ++r)
        EXPECT_TRUE(RunsBetween(lines.horizontal[r], left, right))
            << "the title block's rule at " << lines.horizontal[r].at << " runs from " << lines.horizontal[r].from
            << " to " << lines.horizontal[r].to;
}

// Every page of the file on its sheet, its frame and title block judged
// as the page reads upright; the lines of its pages.
std::vector<PdfPageLines> ExpectPagesInArea(const std::string& file, const std::vector<PdfPage>& pages,
                                            const char* paper, const char* orientation)
{
    std::vector<PdfPageLines> lines = PdfLinesOfPages(file, kFrameLinesLongerThan);
    EXPECT_EQ(lines.size(), pages.size()) << "the pages rendered";
    for (size_t p = 0; p < std::min(lines.size(), pages.size()); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        lines[p] = Upright(lines[p], pages[p], orientation);
        ExpectFrameAndTitleBlockInArea(lines[p], PrintableArea(pages[p], PrintSetupMargins(paper, orientation)));
    }
    return lines;
}

// The number the title block prints after "Page:", as a reader finds it:
// the next word on its row; 0 when there is none.
int TitleBlockPageNumber(const PdfPage& page)
{
    const auto label = std::find_if(page.words.begin(), page.words.end(),
                                    [](const PdfWord& word) { return word.text == "Page:"; });
    const PdfWord* number = nullptr;
    for (const PdfWord& word : page.words) {
        const bool onRow = label != page.words.end() && std::abs(word.y0 - label->y0) < 1 && word.x0 > label->x1;
        if (onRow && (!number || word.x0 < number->x0))
            number = &word;
    }
    return number ? std::atoi(number->text.c_str()) : 0;
}

// A preview's picture of a diagram page as the screen showed it: A4 inside
// the toolkit's margins of it, its frame where the first print, on A4, has
// it.
void ExpectPreviewAsPrinted(const std::string& picture, const PdfPage& sheet, const PdfPageLines& printed)
{
    SCOPED_TRACE(testing::Message() << "the preview's picture " << picture);
    PdfPageLines preview;
    ASSERT_TRUE(SheetPictureLines(picture, sheet.width, kFrameLinesLongerThan, preview));
    ExpectFrameAndTitleBlockInArea(preview, PrintableArea(sheet, PrintSetupMargins(kCases[0].paper, kLandscape)));
    ASSERT_FALSE(preview.vertical.empty() || preview.horizontal.empty()) << "the preview's frame";
    ASSERT_FALSE(printed.vertical.empty() || printed.horizontal.empty()) << "the printed frame";
    EXPECT_NEAR(preview.vertical.front().at, printed.vertical.front().at, kPreviewLinesWithin) << "the left side";
    EXPECT_NEAR(preview.vertical.back().at, printed.vertical.back().at, kPreviewLinesWithin) << "the right side";
    EXPECT_NEAR(preview.horizontal.front().at, printed.horizontal.front().at, kPreviewLinesWithin) << "the top";
    EXPECT_NEAR(preview.horizontal.back().at, printed.horizontal.back().at, kPreviewLinesWithin) << "the bottom";
}

// A print of some pages: exactly those pages, in the order asked, each with
// its number in the whole job, on the case's sheet and inside its margins.
void ExpectPagesCase(int c)
{
    const PagesCase& want = kPagesCases[c];
    SCOPED_TRACE(testing::Message() << "pages " << want.pages << " on " << want.paper << " " << want.orientation);
    const std::vector<PdfPage> pages = PdfPages(PagesFile(c));
    std::vector<int> numbers;
    for (const PdfPage& page : pages) {
        numbers.push_back(TitleBlockPageNumber(Upright(page, want.orientation)));
        EXPECT_EQ(std::lround(page.width), want.points[0]);
        EXPECT_EQ(std::lround(page.height), want.points[1]);
    }
    EXPECT_EQ(numbers, want.numbers) << "the numbers of the pages printed";
    ExpectPagesInArea(PagesFile(c), pages, want.paper, want.orientation);
    KeepPdfForPeople(PagesFile(c), "blockprintpaper-pages-" + std::to_string(c) + ".pdf");
}

// The print of two copies holds every page of `single`, a print of one,
// twice over, in whichever order the copies are gathered.
void ExpectTwoCopiesOf(const std::vector<PdfPage>& single, const std::vector<PdfPage>& copies)
{
    std::vector<std::vector<std::string>> pages, twice;
    for (const PdfPage& page : copies)
        pages.push_back(SortedWords(page));
    for (const PdfPage& page : single)
        twice.insert(twice.end(), 2, SortedWords(page));
    std::sort(pages.begin(), pages.end());
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(pages.size(), twice.size()) << "two copies of " << single.size() << " pages";
    EXPECT_TRUE(pages == twice) << "every page twice";
}

} // namespace

using BlockPrintPaperSmokeTest = XvfbSmokeTest;

TEST_F(BlockPrintPaperSmokeTest, APrintFromThePreviewIsTheSamePrintAsFilePrint)
{
    char pattern[] = "/tmp/blockprintpaper-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Observed().folder = pattern;
    ASSERT_TRUE(KeepUnevenMarginsPaper());
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(pattern), 0);
    ExpectCleanDrivenRun<CPrintPaperDriver>("blockprintpaper-smoke");
    EXPECT_EQ(chdir(previous), 0);
    std::free(previous);

    const Seen& seen = Observed();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.printed, kCaseCount);
    EXPECT_TRUE(seen.previewShown);
    EXPECT_EQ(seen.firstPageAfterPrints, seen.firstPage) << "the preview shows its bitmaps again";
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_TRUE(seen.barsBack);

    std::vector<PdfPage> printed[kCaseCount];
    std::vector<PdfPageLines> firstPrintLines;
    for (int c = 0; c < kCaseCount; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c << ": " << kCases[c].paper
                                        << (kCases[c].fromPreview ? " from the preview" : " by File > Print"));
        EXPECT_EQ(seen.dialogPaper[c], kCases[c].paper);
        printed[c] = PdfPages(CaseFile(c));
        ASSERT_EQ(printed[c].size(), size_t(kJobPages)) << "two diagram pages, a parameter-list and two HMI pages";
        for (const PdfPage& page : printed[c]) {
            EXPECT_EQ(std::lround(page.width), kCases[c].points[0]);
            EXPECT_EQ(std::lround(page.height), kCases[c].points[1]);
        }
        for (const char* letters : kBlockLetters)
            EXPECT_TRUE(HasWord(printed[c][0], letters)) << letters << " on the diagram page";
        for (const char* word : kHmiWords)
            EXPECT_TRUE(AnyPageHasWord(printed[c], word)) << word << " on an HMI page";
        const std::vector<PdfPageLines> lines =
            ExpectPagesInArea(CaseFile(c), printed[c], kCases[c].paper, kLandscape);
        if (c == 0)
            firstPrintLines = lines;
        KeepPdfForPeople(CaseFile(c), "blockprintpaper-" + std::to_string(c) + ".pdf");
    }
    const std::vector<PdfPage>& byFilePrint = printed[0];
    for (int c = 1; c < kCaseCount; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c << " against File > Print");
        ASSERT_EQ(printed[c].size(), byFilePrint.size());
        for (size_t p = 0; p < byFilePrint.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(SortedWords(printed[c][p]), SortedWords(byFilePrint[p]));
            if (byFilePrint[p].images == 0) {
                EXPECT_EQ(printed[c][p].images, 0);
            }
        }
    }
    EXPECT_TRUE(seen.previewPictured);
    EXPECT_TRUE(seen.secondPagePictured);
    EXPECT_TRUE(seen.zoomedOutPictured);
    for (int page = 1; page <= std::min(2, int(firstPrintLines.size())); ++page)
        ExpectPreviewAsPrinted(PreviewPicture(page), byFilePrint[size_t(page - 1)], firstPrintLines[size_t(page - 1)]);
    if (!firstPrintLines.empty())
        ExpectPreviewAsPrinted(ZoomedOutPicture(), byFilePrint[0], firstPrintLines[0]);

    EXPECT_EQ(seen.pagesPrinted, kPagesCaseCount);
    for (int c = 0; c < kPagesCaseCount; ++c)
        ExpectPagesCase(c);
    for (int r = 0; r < kRefusedCount; ++r) {
        SCOPED_TRACE(testing::Message() << "pages \"" << kRefusedPages[r] << "\"");
        EXPECT_NE(seen.refusal[r].find("between 1 and " + std::to_string(kJobPages)), std::string::npos)
            << "the message refusing them: " << seen.refusal[r];
        EXPECT_TRUE(seen.refusedWithoutFile[r]) << "a print written";
    }

    EXPECT_TRUE(seen.copiesTyped);
    EXPECT_TRUE(seen.copiesPrinted);
    ExpectTwoCopiesOf(byFilePrint, PdfPages(CopiesFile()));
    std::system(("rm -rf '" + seen.folder + "'").c_str());
}
