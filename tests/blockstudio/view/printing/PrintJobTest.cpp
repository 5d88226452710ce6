// A print job of a program: its page count, paper and orientation, the
// printer failures, the page frame and title block, and a whole job of a
// two-page diagram printed to a PDF file.
#include "blockstudio/support/DiagramBlocks.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/print/CTitleBlockDlg.h"
#include "fbd_print_ids.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include "gdi/CImageDC.h"
#include "gdi/CPdfDC.h"
#include "support/TestPictures.h"

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class PrintJobTest : public ProgramFileFixture {
protected:
    void SetUp() override
    {
        ProgramFileFixture::SetUp();
        m_program = std::make_unique<Program>();
        m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        });
    }
    void TearDown() override
    {
        m_program.reset();
        ProgramFileFixture::TearDown();
    }

    CTamblePCView& View() { return *m_program->view; }

    CItemBase* Add(int type, const char* name, int x, int y, const char* label = "")
    {
        CItemBase* block = MakeFilledBlock(type, int(View().m_Items.m_items.size()) + 1);
        block->m_strName = name;
        block->m_strLabel = label;
        block->m_nX = x;
        block->m_nY = y;
        CImageDC scratch(1, 1);
        block->Draw(&scratch, 0, 0, 0, 0, 1.0f, View());   // its pages, as the view's paint sets them
        View().m_Items.m_items.push_back(block);
        ++View().m_Items.m_nCount;
        return block;
    }

    void AddOutputs(int count)
    {
        for (int i = 1; i <= count; ++i) {
            CString name;
            name.Format("Q%.2X", unsigned(i));
            Add(BlockType::Output, name, 100, 100);
        }
    }

    std::unique_ptr<Program> m_program;
    std::vector<CString> m_messages;
};

TEST_F(PrintJobTest, PageCountIsDiagramParameterListAndHmiPages)
{
    View().m_nPagesAcross = 2;
    View().m_nPagesDown = 3;
    AddOutputs(23);   // 23 one-line entries: two parameter-list pages
    struct Case {
        int diagram, paramList, hmi, family;
        bool hmiBlock;
        UINT pages;
    };
    // HMI pages only for a program with HMI blocks: none prints blank pages.
    const Case cases[] = {
        {1, 1, 1, 0, false, 6 + 2}, {1, 1, 1, 1, false, 6 + 2}, {0, 1, 0, 0, false, 2}, {1, 0, 0, 0, false, 6},
        {0, 0, 0, 0, false, 0},     {1, 1, 1, 0, true, 6 + 2 + 2}, {1, 1, 1, 1, true, 6 + 2 + 1},
        {0, 0, 1, 0, true, 2},      {1, 1, 0, 0, true, 6 + 2},
    };
    for (const Case& c : cases) {
        if (c.hmiBlock && View().m_Items.m_items.back()->m_nType != BlockType::Hmi)
            Add(BlockType::Hmi, "H01", 100, 400);
        View().m_bPrintDiagram = c.diagram;
        View().m_bPrintParamList = c.paramList;
        View().m_bPrintHmi = c.hmi;
        m_program->doc->m_nModelFamily = c.family;
        CPrintInfo info;
        ASSERT_TRUE(View().OnPreparePrinting(&info));
        EXPECT_EQ(info.GetMaxPage(), c.pages) << c.diagram << c.paramList << c.hmi << c.family << c.hmiBlock;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrintJobTest, JobIsLandscapeOnThePaperOfThePageSize)
{
    const std::pair<int, int> papers[] = {{0, DMPAPER_A4}, {1, DMPAPER_A3}, {2, DMPAPER_A5}};
    for (const auto& [paper, code] : papers) {
        View().m_nPaperSize = paper;
        CPrintInfo info;
        ASSERT_TRUE(View().OnPreparePrinting(&info));
        EXPECT_EQ(info.m_nOrientation, DMORIENT_LANDSCAPE);
        EXPECT_EQ(info.m_nPaperSize, code) << paper;
    }
}

// Neither failure leaves a page count from an earlier preparation behind.
TEST_F(PrintJobTest, PrinterFailuresCancelTheJobWithTheirMessage)
{
    AddOutputs(3);
    CPrintInfo first;
    ASSERT_TRUE(View().OnPreparePrinting(&first));
    ASSERT_EQ(View().m_PrintedPages.m_nParamListPages, 1);
    const std::pair<PrinterState, const char*> cases[] = {
        {PrinterState::None, "Please Install Printer Before Print!"},
        {PrinterState::NoDevice, "Can not find printer device!"},
    };
    for (const auto& [state, text] : cases) {
        m_messages.clear();
        m_backend.SetPrinterState(state);
        CPrintInfo info;
        EXPECT_FALSE(View().OnPreparePrinting(&info));
        EXPECT_EQ(m_messages, std::vector<CString>{text});
        EXPECT_EQ(View().m_bBitmapPrint, 1);
    }
    EXPECT_EQ(View().m_PrintedPages.m_nParamListPages, 1);   // the refused device's job still counted them
    m_backend.SetPrinterState(PrinterState::None);
    CPrintInfo info;
    View().OnPreparePrinting(&info);
    EXPECT_EQ(View().m_PrintedPages.m_nParamListPages, 0);
}

bool IsDark(const CImageDC& dc, int x, int y)
{
    cairo_surface_t* surface = dc.GetSurface();
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return (reinterpret_cast<const uint32_t*>(row)[x] & 0xFF) < 128;
}

// A4 3300 x 2300 with margins 35 and 22: the title block's top is
// (2300 - 22) - 28 x 11 = 1970; its bottom line is the frame's at 2278.
TEST_F(PrintJobTest, WithoutTitleBlockTheFrameEndsWhereTheBlockWouldBegin)
{
    const CRect page(0, 0, 3300, 2300);
    for (int titleBlock : {1, 0}) {
        CImageDC dc(3300, 2300);
        View().m_bPrintTitleBlock = titleBlock;
        View().PrintTitleBlock(&dc, 35, 35, 22, 22, page, 1.0f, 7);
        EXPECT_TRUE(IsDark(dc, 1000, 1969) || IsDark(dc, 1000, 1970)) << titleBlock;  // frame or block top
        EXPECT_TRUE(IsDark(dc, 35, 1500)) << titleBlock;         // left edge of the frame
        EXPECT_EQ(IsDark(dc, 1000, 2277), titleBlock != 0);      // the frame's foot
        EXPECT_EQ(IsDark(dc, 35, 2100), titleBlock != 0);        // the frame down the band
    }
}

// Typing one character past a text's limit is undone; OK keeps the texts
// and the options, and a new page size takes its page cell and paper.
TEST_F(PrintJobTest, TitleBlockDialogKeepsTextsWithinTheirLimits)
{
    const int edits[] = {IDC_TITLE_TEXT,   IDC_TITLE_COMPANY, IDC_TITLE_PROGRAMMER,
                         IDC_TITLE_REMARK, IDC_TITLE_VERSION, IDC_TITLE_DATE};
    const int limits[] = {70, 70, 70, 110, 25, 25};
    m_backend.OnDialog(CTitleBlockDlg::IDD, [&](CDialog& shown) {
        for (int i = 0; i < 6; ++i) {
            auto* edit = static_cast<CEdit*>(shown.GetDlgItem(edits[i]));
            edit->ReplaceSel(CString('a', limits[i]));
            edit->ReplaceSel("b");
            EXPECT_EQ(edit->GetWindowText().GetLength(), limits[i]) << i;
        }
        CHeadlessBackend::ClickButton(&shown, IDC_PRINT_TITLE_BLOCK);
        static_cast<CComboBox*>(shown.GetDlgItem(IDC_PAGE_SIZE))->SetCurSel(0);
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    View().OnTitleBlock();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(View().m_strTitle[i], CString('a', limits[i])) << i;
    EXPECT_EQ(View().m_bPrintTitleBlock, 0);
    EXPECT_EQ(View().m_nPageSizeOption, 0);
    EXPECT_EQ(View().m_nPaperSize, 1);
    EXPECT_EQ(View().m_nPageCellWidth, 1360);
    EXPECT_EQ(View().m_nPageCellHeight, 1090);
    EXPECT_TRUE(m_program->doc->IsModified());

    m_backend.OnDialog(CTitleBlockDlg::IDD, [](CDialog& shown) {
        static_cast<CComboBox*>(shown.GetDlgItem(IDC_PAGE_SIZE))->SetCurSel(2);
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
    View().OnTitleBlock();
    EXPECT_EQ(View().m_nPageSizeOption, 0);
    EXPECT_EQ(View().m_nPageCellWidth, 1360);
}

int CountPdfPages(const CString& path)
{
    std::ifstream file(static_cast<const char*>(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

// The whole job of a diagram two pages across, with its title block and
// parameter list, printed into a PDF file; the same pages are kept as
// pictures for a person to look at.
TEST_F(PrintJobTest, TwoPageDiagramPrintsWithTitleBlockAndParameterList)
{
    View().m_nPagesAcross = 2;
    View().m_nPagesDown = 1;
    View().m_bPrintHmi = 0;
    View().m_strTitle[0] = "Pump station";
    View().m_strTitle[1] = "Waterworks";
    View().m_strTitle[2] = "A. Programmer";
    View().m_strTitle[3] = "Both pumps alternate every week";
    View().m_strTitle[4] = "1.2";
    View().m_strTitle[5] = "2026-12-12";
    Add(BlockType::Input, "I01", 100, 150);
    Add(BlockType::Input, "I02", 100, 300, "Start switch on the front door of the pump house");
    Add(BlockType::Timer, "B001", 400, 200);
    Add(BlockType::And, "B002", 700, 200);
    Add(BlockType::Output, "Q01", 1300, 200, "Pump 1");
    Add(BlockType::Counter, "B003", 1500, 400);
    Add(BlockType::Pwm, "P01", 1600, 100);
    Add(BlockType::Or, "B004", 1060, 450);   // across the edge between the pages
    CPrintInfo info;
    ASSERT_TRUE(View().OnPreparePrinting(&info));
    ASSERT_EQ(info.GetMaxPage(), 3u);

    const CString pdfPath = TestPicturePath("print_job.pdf");
    const int pdfWidth = 842, pdfHeight = 595;           // A4 landscape in points
    const int pictureWidth = 1684, pictureHeight = 1190; // twice as fine for the pictures
    {
        CPdfDC pdf(pdfPath, pdfWidth, pdfHeight);
        ASSERT_TRUE(pdf.IsOk());
        info.m_rectDraw = CRect(0, 0, pdfWidth, pdfHeight);
        View().BeginPrintJob(&pdf, &info);
        for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
            ASSERT_TRUE(View().PrintPage(&pdf, &info, page));
            pdf.NewPage();
        }
        View().EndPrintJob(&pdf, &info);
        ASSERT_TRUE(pdf.Close());
    }
    EXPECT_EQ(CountPdfPages(pdfPath), 3);

    info.m_rectDraw = CRect(0, 0, pictureWidth, pictureHeight);
    for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
        CImageDC picture(pictureWidth, pictureHeight);
        ASSERT_TRUE(View().PrintPage(&picture, &info, page));
        CString name;
        name.Format("print_job_page%u.png", page);
        SaveTestPicture(picture, name);
    }
}

}  // namespace
