// A whole program printed onto a PDF file through the view's print hooks:
// two ladder pages, the listing and the HMI pages.
#include "PrintFixture.h"

#include "gdi/CPdfDC.h"
#include "support/TestPictures.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Runs one print job from preparation to its end against a PDF context, then counts the page
// objects in the closed file to check that each printed page arrived. The same CPrintInfo carries
// the page count and drawing rectangle through the hooks, and afterwards serves to redraw three
// pages as pictures.
class PdfJobTest : public PrintFixture {};

int CountPdfPages(const CString& path)
{
    std::ifstream file(static_cast<const char*>(path), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdf = bytes.str();
    int pages = 0;
    // The page tree's "/Type /Pages" also begins with the searched text, so comparing 12
    // characters leaves it out of the count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

TEST_F(PdfJobTest, AProgramOfTwoLadderPagesWithListingAndHmiScreens)
{
    const int a4Width = 595, a4Height = 842;  // points
    // Each row takes 16 characters: contact at 0, wires at 4 and 8, joining dashes at 3, 7 and 11.
    // Row 0 gets I01 and T01, row 1 i02 and Q01.
    for (int row = 0; row < 20; ++row) {
        PutContact(row, 0, row % 2 ? "i02" : "I01");
        m_view->m_Text[row * 16 + 3] = '-';
        std::memcpy(m_view->m_Text + row * 16 + 4, "---", 3);
        m_view->m_Text[row * 16 + 7] = '-';
        std::memcpy(m_view->m_Text + row * 16 + 8, "---", 3);
        m_view->m_Text[row * 16 + 11] = '-';
        PutCoil(row, ' ', row % 3 ? "Q01" : "T01");
    }
    std::strcpy(m_view->m_ProgramInfo[0], "PDF job");
    std::memcpy(m_view->m_HmiScreens[0], "PRINTED SCREEN  ", 16);
    const CString path = TestPicturePath("ladder-print-job.pdf");
    CPrintInfo info;
    ASSERT_TRUE(m_view->OnPreparePrinting(&info));
    // 20 lines on two ladder pages, one listing page, four HMI pages.
    EXPECT_EQ(info.GetMaxPage(), 7u);
    {
        CPdfDC pdf(path, a4Width, a4Height);
        ASSERT_TRUE(pdf.IsOk());
        pdf.SetPrinting(TRUE);
        pdf.SetDeviceCaps(HORZRES, a4Width);
        pdf.SetDeviceCaps(VERTRES, a4Height);
        pdf.SetDeviceCaps(HORZSIZE, 210);
        pdf.SetDeviceCaps(VERTSIZE, 297);
        info.m_rectDraw = CRect(0, 0, a4Width, a4Height);
        m_view->BeginPrintJob(&pdf, &info);
        for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
            // The context opens with its first page ready, so seven pages need six calls; one
            // before page 1 would add a page to the count.
            if (page > 1)
                pdf.NewPage();
            ASSERT_TRUE(m_view->PrintPage(&pdf, &info, page));
        }
        m_view->EndPrintJob(&pdf, &info);
        // Closed before the file is read back for counting.
        ASSERT_TRUE(pdf.Close());
    }
    EXPECT_EQ(CountPdfPages(path), 7);
    // The same pages at the PDF's resolution (72 units an inch), pictured.
    const char* const pictures[] = {"ladder-print-job-1.png", "ladder-print-job-3.png", "ladder-print-job-4.png"};
    // With two ladder pages and one listing page, these are the first ladder page, the listing and
    // the first HMI page.
    const UINT pages[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        CImageDC picture(a4Width, a4Height);
        picture.SetPrinting(TRUE);
        picture.SetDeviceCaps(HORZRES, a4Width);
        picture.SetDeviceCaps(VERTRES, a4Height);
        picture.SetDeviceCaps(HORZSIZE, 210);
        picture.SetDeviceCaps(VERTSIZE, 297);
        m_view->PrintPage(&picture, &info, pages[i]);
        SaveTestPicture(picture, pictures[i]);
    }
}

} // namespace
