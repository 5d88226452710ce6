// RungStudio prints onto the paper its print dialog settles on: a program
// whose listing runs over several pages is printed to a file with one paper
// in the print options and another chosen in the toolkit's print dialog as
// a person does (a click on its Page Setup tab, the paper list opened by a
// click and the paper clicked, the orientation likewise where it differs,
// then Print): A4 then US Letter, A3 then US Letter, US Letter then A4;
// three times from one print preview's printer button, on A4, US Letter
// and US Letter turned to landscape, the preview paged and closed after;
// on A5, a sheet narrower than the page's drawing; and on A4 turned to
// reverse landscape, which lies upside down on the file's sheet. Each file
// is judged by itself: its sheets, every listing and ladder line on one
// page of it, every word inside the sheet, the page numbers counting its
// pages, and the lines drawn, found by their pixels, inside the part of the
// sheet the print setup lets a page ink, where the layout puts them, in
// landscape as in portrait, nothing inked outside that part. Then some
// pages only are printed: pages 2 and 3 on a paper of uneven margins, page
// 3 and pages 2, 3 and 5 on US Letter, each page with its own number in
// the whole job.
// Every page's title block names the company as the program holds it, in
// Windows-1252 ("VÝŠKA", whose bytes would also read as a UTF-8 pair).
// Last, File > Print, Print in the print options, and two copies asked
// for by keys in the print dialog (All Pages clicked, Tab to Copies, "2"
// typed) print every page twice.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/PdfPageLines.h"
#include "smoke/support/PdfPages.h"
#include "smoke/support/PrintDialogPrinter.h"
#include "smoke/support/PrintSetupMargins.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/print/CPrintOptionsDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Data register coils, a listing line each: 130 lines are three listing
// pages of A4 or A3, four of US Letter and five of it in landscape.
const int kListedLines = 130;
// The ladder printed is its first lines only (one portrait page), the
// listing all of it.
const int kPrintedLadderLines = 12;
// The company the title block of every page names: a program's text in
// Windows-1252, whose bytes DD 8A would also read as a UTF-8 pair.
const int kCompanyText = 2;
const char kCompany[] = "V\xDD\x8AKA";
const char kCompanyPrinted[] = "V\xC3\x9D\xC5\xA0KA";   // "VÝŠKA" as the file's text layer gives it

// Where a print starts: File > Print, the printer button of a preview
// opened for it, or that of the preview still open from the case before.
enum class Start { Print, NewPreview, SamePreview };

struct PrintCase {
    int optionsPaper;        // the view's paper code
    const char* dialogPaper;
    const char* orientation;
    int points[2];           // the dialog paper's sheet in PDF points
    Start start;
};
const PrintCase kCases[] = {{DMPAPER_A4, "US Letter", kPortrait, {612, 792}, Start::Print},
                            {DMPAPER_A3, "US Letter", kPortrait, {612, 792}, Start::Print},
                            {DMPAPER_LETTER, "A4", kPortrait, {595, 842}, Start::Print},
                            {DMPAPER_A4, "A4", kPortrait, {595, 842}, Start::NewPreview},
                            {DMPAPER_A4, "US Letter", kPortrait, {612, 792}, Start::SamePreview},
                            {DMPAPER_A4, "US Letter", kLandscape, {792, 612}, Start::SamePreview},
                            {DMPAPER_A4, "A5", kPortrait, {420, 595}, Start::Print},
                            {DMPAPER_A4, "A4", kReverseLandscape, {842, 595}, Start::Print}};
const int kCaseCount = int(sizeof kCases / sizeof kCases[0]);
const int kPrintsFromPreview = 3;
const int kFirstPreviewCase = 3;

// Prints of some pages only, by File > Print: the pages typed into the
// print dialog, the numbers of the pages printed and of the pages of the
// whole job on that sheet (a ladder page and the listing's).
struct PagesCase {
    const char* dialogPaper;
    const char* pages;
    std::vector<int> numbers;
    int jobPages;
};
const PagesCase kPagesCases[] = {{kUnevenMarginsPaper, "2-3", {2, 3}, 4},
                                 {"US Letter", "3", {3}, 5},
                                 {"US Letter", "2-3,5", {2, 3, 5}, 5}};
const int kPagesCaseCount = int(sizeof kPagesCases / sizeof kPagesCases[0]);
const int kPagesCaseSteps = 2;

bool FromPreview(int c)
{
    return kCases[c].start != Start::Print;
}
bool PreviewStaysOpen(int c)
{
    return c + 1 < kCaseCount && kCases[c + 1].start == Start::SamePreview;
}

struct Seen {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    int dialogsAnswered = 0;
    int printed = 0;
    int printingWhilePreviewShows = 0;
    BOOL previewPaged = FALSE;
    int previewPages = 0;
    BOOL previewClosed = FALSE;
    BOOL printingAfterClose = TRUE;
    int pagesPrinted = 0;
    BOOL copiesOptionsTaken = FALSE;
    BOOL copiesTyped = FALSE;
    BOOL copiesPrinted = FALSE;
    std::string folder;
    std::string dialogPaper[kCaseCount];
    std::string orientation[kCaseCount];
    std::vector<std::string> elements;  // the listing's lines by their element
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

void Answered(BOOL ended)
{
    ++Observed().dialogsAnswered;
    Note(ended);
}

std::string CaseFile(int c)
{
    return Observed().folder + "/case-" + std::to_string(c) + ".pdf";
}

std::string PagesFile(int c)
{
    return Observed().folder + "/pages-" + std::to_string(c) + ".pdf";
}

// The toolkit's print dialog, which has the keys, its printer list the
// focus: the file printer, the case's paper and orientation, then a click
// on Print.
BOOL PrintToFileOn(int c)
{
    const PrintCase& want = kCases[c];
    if (!ChooseFilePrinterOn(want.dialogPaper, want.orientation, "case " + std::to_string(c)))
        return FALSE;
    Observed().dialogPaper[c] = WxPrintDialogPaper().c_str();
    Observed().orientation[c] = WxPrintDialogOrientation().c_str();
    SaveScreen(("ladderprintpaper-dialog-" + std::to_string(c) + ".png").c_str(), Observed().pictures);
    return WxClickPrintDialogPrint();
}

// The print dialog worked once it is shown.
void PrintOnceShown(CLaterAction& later, int c)
{
    ActOncePrintDialogShown(later, [c] { Answered(PrintToFileOn(c)); });
}

// The print dialog, once shown: the file printer, the case's pages and
// paper in portrait, a click on Print.
void PrintPagesOnceShown(CLaterAction& later, int c)
{
    ActOncePrintDialogShown(later, [c] {
        const PagesCase& want = kPagesCases[c];
        Note(ChooseFilePrinterForPages(want.pages, want.dialogPaper, kPortrait, "pages case " + std::to_string(c))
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

class CPaperDriver : public CSmokeStepDriver {
public:
    CPaperDriver() : CSmokeStepDriver("RungStudio printing on the dialog's paper") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (step == 0) {
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        }
        if (step == 1)
            return PressInModalDialog(VK_RETURN) ? TRUE : StayOnStep();
        if (step == 2) {
            Observed().newProgram = view != nullptr;
            if (!view)
                return FALSE;
            WriteProgram(*view);
            return TRUE;
        }
        const int c = (step - 3) / 3;
        const int phase = (step - 3) % 3;
        if (c < kCaseCount && phase == 0) {
            StartCase(*main, *view, c);
            return TRUE;
        }
        if (c < kCaseCount && phase == 1) {
            if (kCases[c].start == Start::NewPreview)
                Note(WxClickMenuItem(main, "File", "Print Preview"));
            else
                WxSettle();
            return TRUE;
        }
        if (c < kCaseCount) {
            if (FromPreview(c))
                PrintFromPreview(*main, c);
            Observed().printed += KeepPrintedFile(Observed().folder, CaseFile(c));
            return TRUE;
        }
        if (RunPagesStep(*view, step - 3 - 3 * kCaseCount)
            || PrintTwoCopies(*main, step - 3 - 3 * kCaseCount - kPagesCaseSteps * kPagesCaseCount))
            return TRUE;
        m_later.DestroyWindow();
        DestroyWindow();
        if (view)
            view->GetDocument()->SetModifiedFlag(FALSE);
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    // The program, a state this walk is not about: a data register coil on
    // each of the first rows, a listing line each; the print options print
    // the first ladder page, the listing and no HMI pages.
    static void WriteProgram(CQM5LADDERView& view)
    {
        for (int row = 0; row < kListedLines; ++row) {
            char name[8];
            std::snprintf(name, sizeof name, "DR%.2X", row + 1);
            std::memcpy(view.m_Text + (row + 1) * g_RowWidth - kCellWidth, name, kCellWidth);
            Observed().elements.push_back(name);
        }
        std::strcpy(view.m_ProgramInfo[kCompanyText], kCompany);
        view.m_bPrintHmiScreens = 0;
        view.m_bPrintRangeSet = 1;
        view.m_nPrintFirstLine = 1;
        view.m_nPrintLastLine = kPrintedLadderLines;
    }

    // File > Print (Ctrl+P: the options taken by Enter, then the print
    // dialog), or the File menu opened for its Print Preview.
    void StartCase(CMainFrame& main, CQM5LADDERView& view, int c)
    {
        if (kCases[c].start == Start::SamePreview)
            return;
        view.m_nPaperSize = kCases[c].optionsPaper;
        if (kCases[c].start == Start::NewPreview) {
            Note(WxClickMenuTitle(&main, "File"));
            return;
        }
        PrintOptionsByKeys([this, c](BOOL ended) {
            Answered(ended);
            PrintOnceShown(m_later, c);
        });
    }

    // Ctrl+P, the print options taken by Enter; `answered` hears whether
    // they ended.
    void PrintOptionsByKeys(std::function<void(BOOL)> answered)
    {
        AnswerModalDialogOnceShown<CPrintOptionsDlg>(
            m_later, [](CPrintOptionsDlg&) { return true; }, {}, VK_RETURN, nullptr, Observed().pictures,
            std::move(answered));
        Note(WxPressKey('P', WX_KEY_CONTROL));
    }

    // Each print of some pages: File > Print (the options taken by Enter,
    // then the print dialog), then its file kept; FALSE after the last.
    BOOL RunPagesStep(CQM5LADDERView& view, int step)
    {
        const int c = step / kPagesCaseSteps;
        if (c >= kPagesCaseCount)
            return FALSE;
        if (step % kPagesCaseSteps == 1) {
            Observed().pagesPrinted += KeepPrintedFile(Observed().folder, PagesFile(c));
            return TRUE;
        }
        view.m_nPaperSize = DMPAPER_A4;
        PrintOptionsByKeys([this, c](BOOL ended) {
            Note(ended);
            PrintPagesOnceShown(m_later, c);
        });
        return TRUE;
    }

    // File > Print, its options taken by Enter (their Print button), two
    // copies asked for in the print dialog, and the file kept; FALSE past
    // its steps.
    BOOL PrintTwoCopies(CMainFrame& main, int step)
    {
        switch (step) {
        case 0:
            Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 1:
            AnswerModalDialogOnceShown<CPrintOptionsDlg>(
                m_later, [](CPrintOptionsDlg&) { return true; }, {}, VK_RETURN, nullptr, Observed().pictures,
                [this](BOOL ended) {
                    Observed().copiesOptionsTaken = ended;
                    PrintTwoCopiesOnceShown(m_later);
                });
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
    // on meanwhile. After its last print the preview turns a page and
    // closes.
    void PrintFromPreview(CMainFrame& main, int c)
    {
        WxSettle();
        PrintOnceShown(m_later, c);
        Note(WxClickPrintPreviewButton(WxPreviewButton::Print));
        WxSettle();
        Observed().printingWhilePreviewShows += main.m_bPrinting ? 1 : 0;
        if (PreviewStaysOpen(c))
            return;
        Note(WxClickPrintPreviewButton(WxPreviewButton::Next));
        WxPrintPreviewSight sight;
        Observed().previewPaged = WaitForProgram([&sight] {
            return WxReadPrintPreview(sight, FALSE) && sight.pageBox == 2;
        });
        Observed().previewPages = sight.pages;
        Observed().previewClosed = WxClosePrintPreviews();
        // The closed preview goes at the toolkit's next idle time.
        WaitForProgram([&main] { return !main.m_bPrinting; });
        Observed().printingAfterClose = main.m_bPrinting;
    }

    CLaterAction m_later;
};

bool IsListingPage(const PdfPage& page)
{
    // The listing's title, "Parameters of the function elements".
    return std::any_of(page.words.begin(), page.words.end(), [](const PdfWord& w) { return w.text == "Parameters"; });
}

bool InsideSheet(const PdfWord& word, const PdfPage& page)
{
    return word.x0 >= 0 && word.y0 >= 0 && word.x1 <= page.width && word.y1 <= page.height;
}

// The page numbers the page shows ("2/5"), as a reader finds them.
std::vector<std::string> PageNumbersOn(const PdfPage& page)
{
    static const std::regex pageNumber("[0-9]+/[0-9]+");
    std::vector<std::string> numbers;
    for (const PdfWord& word : page.words) {
        if (std::regex_match(word.text, pageNumber))
            numbers.push_back(word.text);
    }
    return numbers;
}

std::string RowNumber(int line)
{
    char number[8];
    std::snprintf(number, sizeof number, "%.3d", line);
    return number;
}

// The drawing's lines, the title block's shortest sides among them, and
// none of a letter.
const double kDrawnLinesLongerThan = 20;
const double kPointsPerMm = 72 / 25.4;
// The layout's origin stands at the corner of the part of the sheet the
// print setup lets a page ink, or a little up and left of it; the
// drawing's left line is 15 mm right of it, the title block's top 10 mm
// below it (less on a sheet the drawing is scaled down to).
const double kLeftLineAtMost = 15 * kPointsPerMm;
const double kTopLineAtMost = 10 * kPointsPerMm;

// Nothing inked outside the printable area, the drawing placed from its
// corner.
void ExpectLinesInArea(const PdfPageLines& lines, const PdfInkBox& area)
{
    ASSERT_FALSE(lines.vertical.empty() || lines.horizontal.empty()) << "the page's lines";
    EXPECT_TRUE(InkInside(lines.ink, area));
    EXPECT_LE(lines.vertical.front().at - area.left, kLeftLineAtMost) << "the drawing's left line";
    EXPECT_LE(lines.horizontal.front().at - area.top, kTopLineAtMost) << "the title block's top";
}

PdfInkBox AreaOf(const PdfPage& page, const char* paper, const char* orientation)
{
    return PrintableArea(page, PrintSetupMargins(paper, orientation));
}

// A print of some pages: exactly those pages, in the order asked, each
// numbered as in the whole job, inside the sheet's margins.
void ExpectPagesCase(int c)
{
    const PagesCase& want = kPagesCases[c];
    SCOPED_TRACE(testing::Message() << "pages " << want.pages << " on " << want.dialogPaper);
    const std::vector<PdfPage> pages = PdfPages(PagesFile(c));
    const std::vector<PdfPageLines> lines = PdfLinesOfPages(PagesFile(c), kDrawnLinesLongerThan);
    ASSERT_EQ(lines.size(), pages.size()) << "the pages rendered";
    std::vector<std::string> numbers, wanted;
    for (int number : want.numbers)
        wanted.push_back(std::to_string(number) + "/" + std::to_string(want.jobPages));
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        for (const std::string& number : PageNumbersOn(pages[p]))
            numbers.push_back(number);
        ExpectLinesInArea(lines[p], AreaOf(pages[p], want.dialogPaper, kPortrait));
    }
    EXPECT_EQ(numbers, wanted) << "the numbers of the pages printed";
    KeepPdfForPeople(PagesFile(c), "ladderprintpaper-pages-" + std::to_string(c) + ".pdf");
}

// A print of two copies: each page number of one copy ("1/5" to "5/5")
// on two of its pages, in whichever order the copies are gathered.
void ExpectTwoCopies(const std::vector<PdfPage>& copies)
{
    ASSERT_FALSE(copies.empty());
    const size_t perCopy = copies.size() / 2;
    std::vector<std::vector<std::string>> numbers, twice;
    for (size_t p = 0; p < copies.size(); ++p) {
        numbers.push_back(PageNumbersOn(copies[p]));
        twice.push_back({std::to_string(p / 2 + 1) + "/" + std::to_string(perCopy)});
    }
    std::sort(numbers.begin(), numbers.end());
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(numbers, twice) << copies.size() << " pages";
}

} // namespace

using LadderPrintPaperSmokeTest = XvfbSmokeTest;

TEST_F(LadderPrintPaperSmokeTest, EveryPrintIsCountedAndDrawnOnTheSheetThePrintDialogSettledOn)
{
    char pattern[] = "/tmp/ladderprintpaper-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Observed().folder = pattern;
    ASSERT_TRUE(KeepUnevenMarginsPaper());
    // The print dialog's file printer writes into the working folder.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(pattern), 0);
    ExpectCleanDrivenRungStudioRun<CPaperDriver>("ladderprintpaper-smoke");
    EXPECT_EQ(chdir(previous), 0);
    std::free(previous);

    const Seen& seen = Observed();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_EQ(seen.dialogsAnswered, 2 * kCaseCount - kPrintsFromPreview);
    EXPECT_EQ(seen.printed, kCaseCount);
    EXPECT_EQ(seen.printingWhilePreviewShows, kPrintsFromPreview) << "the main frame knows a preview shows";
    EXPECT_TRUE(seen.previewPaged);
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_FALSE(seen.printingAfterClose);
    std::vector<int> pageCounts(kCaseCount);
    for (int c = 0; c < kCaseCount; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c << ": options paper " << kCases[c].optionsPaper
                                        << ", dialog paper " << kCases[c].dialogPaper << " " << kCases[c].orientation
                                        << (FromPreview(c) ? ", from the preview" : ""));
        EXPECT_EQ(seen.dialogPaper[c], kCases[c].dialogPaper);
        EXPECT_EQ(seen.orientation[c], kCases[c].orientation);
        const std::vector<PdfPage> pages = PdfPages(CaseFile(c));
        pageCounts[c] = int(pages.size());
        const std::vector<PdfPageLines> lines = PdfLinesOfPages(CaseFile(c), kDrawnLinesLongerThan);
        EXPECT_EQ(lines.size(), pages.size()) << "the pages rendered";
        std::map<std::string, int> listed, laddered;
        for (int p = 0; p < int(pages.size()); ++p) {
            const PdfPage& page = pages[size_t(p)];
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(std::lround(page.width), kCases[c].points[0]);
            EXPECT_EQ(std::lround(page.height), kCases[c].points[1]);
            EXPECT_EQ(PageNumbersOn(page), std::vector<std::string>{std::to_string(p + 1) + "/"
                                                                    + std::to_string(pages.size())});
            if (size_t(p) < lines.size())
                ExpectLinesInArea(Upright(lines[size_t(p)], page, kCases[c].orientation),
                                  AreaOf(page, kCases[c].dialogPaper, kCases[c].orientation));
            EXPECT_TRUE(std::any_of(page.words.begin(), page.words.end(),
                                    [](const PdfWord& word) { return word.text == kCompanyPrinted; }))
                << "the company in the title block";
            std::map<std::string, int>& words = IsListingPage(page) ? listed : laddered;
            for (const PdfWord& word : page.words) {
                words[word.text] += 1;
                EXPECT_TRUE(InsideSheet(word, page)) << word.text << " at " << word.x0 << "," << word.y0;
            }
        }
        for (const std::string& element : seen.elements)
            EXPECT_EQ(listed[element], 1) << element << " on the listing pages";
        for (int line = 1; line <= kPrintedLadderLines; ++line) {
            EXPECT_EQ(laddered[RowNumber(line)], 1) << "ladder line " << line;
            EXPECT_EQ(laddered[seen.elements[size_t(line - 1)]], 1) << "the coil of ladder line " << line;
        }
        KeepPdfForPeople(CaseFile(c), "ladderprintpaper-" + std::to_string(c) + ".pdf");
    }
    // Each print from the preview has a page count of its own: a count
    // kept from the print before would show.
    for (int c = kFirstPreviewCase + 1; c < kFirstPreviewCase + kPrintsFromPreview; ++c)
        EXPECT_NE(pageCounts[c], pageCounts[c - 1]) << "cases " << c - 1 << " and " << c;
    // The preview pages through its own paper's pages after the prints.
    EXPECT_EQ(seen.previewPages, pageCounts[kFirstPreviewCase]);
    EXPECT_EQ(seen.pagesPrinted, kPagesCaseCount);
    for (int c = 0; c < kPagesCaseCount; ++c)
        ExpectPagesCase(c);

    EXPECT_TRUE(seen.copiesOptionsTaken);
    EXPECT_TRUE(seen.copiesTyped);
    EXPECT_TRUE(seen.copiesPrinted);
    ExpectTwoCopies(PdfPages(CopiesFile()));
    std::system(("rm -rf '" + seen.folder + "'").c_str());
}
