// BlockStudio prints the same pages whether the print starts from File >
// Print or from the printer button of a print preview, and every page on
// its sheet: a program with input, AND, OR, timer, output and HMI blocks is
// printed to a file by File > Print on A4 and on US Letter, then twice from
// one preview's printer button, on A4 and on US Letter, the paper clicked
// in the toolkit's print dialog each time as a person does. Each file is
// judged by itself: its sheet, the block letters and the HMI screen's words
// as text, the words of every page as File > Print on A4 has them, no
// raster image on a page where that print has none, and on every page the
// frame and the title block found by their pixels, whole on the sheet
// between equal margins. The preview shows its first page as before the
// prints afterwards. Last, File > Print with two copies asked for by keys
// (All Pages clicked, Tab to Copies, "2" typed) prints every page twice.
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/PdfPageLines.h"
#include "smoke/support/PdfPages.h"
#include "smoke/support/PrintDialogPrinter.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "support/TestPictures.h"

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
const char kLandscape[] = "Landscape";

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

// The file printer writes into the working folder; each print's file is
// kept under its case's name.
void KeepPrintedFile(int c)
{
    WxSettle();
    Observed().printed += std::rename((Observed().folder + "/output.pdf").c_str(), CaseFile(c).c_str()) == 0;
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
            KeepPrintedFile(kFilePrints - 1);
            Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 2:
            Note(WxClickMenuItem(&main, "File", "Print Preview"));
            return TRUE;
        case 3:
            Observed().firstPage = AwaitPreviewPage(1, 0);
            Observed().previewShown = Observed().firstPage != 0;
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
                Note(WxClickPrintPreviewButton(WxPreviewButton::Previous));
                Observed().firstPageAfterPrints = AwaitPreviewPage(1, secondPage);
            }
            SaveScreen("blockprintpaper-preview-after-prints.png", Observed().pictures);
            Observed().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 6:
            // The closed preview goes at the toolkit's next idle time.
            Observed().barsBack = WaitForProgram([&main] { return BarsBack(main); });
            return TRUE;
        default:
            return PrintTwoCopies(main, step - 2 * kFilePrints - kPreviewSteps - 1);
        }
    }
    void FinishSteps(CTamblePCView*) override { m_later.DestroyWindow(); }

private:
    // The program, a state this walk is not about: the blocks side by side
    // on the first page, the HMI screen with two lines of text.
    static void WriteProgram(CTamblePCView& view)
    {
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
        view.Redraw(TRUE);
    }

    // File > Print in two steps, each case's: the File menu opened (the
    // print before kept), then its Print item.
    void PrintByFilePrint(CMainFrame& main, int step)
    {
        const int c = (step - 1) / 2;
        if (step % 2 == 0) {
            Note(WxClickMenuItem(&main, "File", "Print..."));
            return;
        }
        if (c > 0)
            KeepPrintedFile(c - 1);
        PrintOnceShown(m_later, c);
        Note(WxClickMenuTitle(&main, "File"));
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
            WxSettle();
            Observed().copiesPrinted = MovePrintedFile(Observed().folder, CopiesFile());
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
        KeepPrintedFile(c);
    }

    CLaterAction m_later;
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

bool RunsBetween(const PdfLine& line, const PdfLine& first, const PdfLine& last)
{
    return line.from <= first.at + kLinesMeetWithin && line.to >= last.at - kLinesMeetWithin;
}

// The page's frame is its outermost long lines: all four inside the sheet,
// meeting at the corners, the left and right margins equal and the top and
// bottom margins equal; every rule of the title block runs from the frame's
// left side to its right side, so that no column of it is cut.
void ExpectFrameAndTitleBlockOnSheet(const PdfPageLines& lines, const PdfPage& sheet)
{
    ASSERT_GE(lines.vertical.size(), 2u) << "the frame's left and right sides";
    ASSERT_GE(lines.horizontal.size(), kTitleBlockRules + 1) << "the frame's top and the title block's rules";
    const PdfLine& left = lines.vertical.front();
    const PdfLine& right = lines.vertical.back();
    const PdfLine& top = lines.horizontal.front();
    const PdfLine& bottom = lines.horizontal.back();
    SCOPED_TRACE(testing::Message() << "margins left " << left.at << ", right " << sheet.width - right.at << ", top "
                                    << top.at << ", bottom " << sheet.height - bottom.at << " (pt)");
    for (const PdfLine* side : {&left, &right, &top, &bottom})
        EXPECT_FALSE(side->cut) << "a side of the frame at " << side->at << " reaches the sheet's edge";
    EXPECT_NEAR(left.at, sheet.width - right.at, kMarginsDifferAtMost) << "the left and right margins";
    EXPECT_NEAR(top.at, sheet.height - bottom.at, kMarginsDifferAtMost) << "the top and bottom margins";
    EXPECT_TRUE(RunsBetween(left, top, bottom) && RunsBetween(right, top, bottom)) << "the frame's sides";
    EXPECT_TRUE(RunsBetween(top, left, right)) << "the frame's top";
    for (size_t r = lines.horizontal.size() - kTitleBlockRules; r < lines.horizontal.size(); ++r)
        EXPECT_TRUE(RunsBetween(lines.horizontal[r], left, right))
            << "the title block's rule at " << lines.horizontal[r].at << " runs from " << lines.horizontal[r].from
            << " to " << lines.horizontal[r].to;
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
    for (int c = 0; c < kCaseCount; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c << ": " << kCases[c].paper
                                        << (kCases[c].fromPreview ? " from the preview" : " by File > Print"));
        EXPECT_EQ(seen.dialogPaper[c], kCases[c].paper);
        printed[c] = PdfPages(CaseFile(c));
        ASSERT_GE(printed[c].size(), 3u) << "a diagram, a parameter-list and an HMI page";
        for (const PdfPage& page : printed[c]) {
            EXPECT_EQ(std::lround(page.width), kCases[c].points[0]);
            EXPECT_EQ(std::lround(page.height), kCases[c].points[1]);
        }
        for (const char* letters : kBlockLetters)
            EXPECT_TRUE(HasWord(printed[c][0], letters)) << letters << " on the diagram page";
        for (const char* word : kHmiWords)
            EXPECT_TRUE(AnyPageHasWord(printed[c], word)) << word << " on an HMI page";
        const std::vector<PdfPageLines> lines = PdfLinesOfPages(CaseFile(c), kFrameLinesLongerThan);
        EXPECT_EQ(lines.size(), printed[c].size()) << "the pages rendered";
        for (size_t p = 0; p < std::min(lines.size(), printed[c].size()); ++p) {
            SCOPED_TRACE(testing::Message() << "page " << p + 1);
            ExpectFrameAndTitleBlockOnSheet(lines[p], printed[c][p]);
        }
        const std::string kept = "blockprintpaper-" + std::to_string(c) + ".pdf";
        std::system(("cp '" + CaseFile(c) + "' '" + std::string(TestPicturePath(kept.c_str()).c_str()) + "'").c_str());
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
    EXPECT_TRUE(seen.copiesTyped);
    EXPECT_TRUE(seen.copiesPrinted);
    ExpectTwoCopiesOf(byFilePrint, PdfPages(CopiesFile()));
    std::system(("rm -rf '" + seen.folder + "'").c_str());
}
