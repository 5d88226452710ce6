// The program's own message dialogs: they grow to fit their text, keep their
// buttons' arrangement, and the query dialog answers 2, 1 or 0.
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/CQueryDlg.h"
#include "dialogs/MessageText.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "support/TestPictures.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens the message, confirmation and query dialogs on a headless backend and checks their layout,
// painting and answers. For the layout, Open shows the same dialog twice, first with an empty text
// and then with the text under test, and Measure records a Geometry each time while the dialog is
// up. The tests compare the two records, taking the expected sizes from MeasureMessageText and the
// margins. The resource library has to be current before a dialog is opened. The answer tests
// drive the dialogs with clicks, keys and close messages and compare what comes back.
struct Geometry {
    CRect window;
    CRect client;
    std::vector<CRect> buttons;  // client coordinates
    CString caption;
};

// Must run while the dialog is open, and every id must belong to a control of it. The rectangles
// keep the order of the ids, so buttons[0] is the first id given.
Geometry Measure(CDialog& dialog, std::initializer_list<int> buttonIds)
{
    Geometry geometry;
    dialog.GetWindowRect(&geometry.window);
    dialog.GetClientRect(&geometry.client);
    for (int id : buttonIds) {
        CRect rect;
        // GetWindowRect answers in screen coordinates. Buttons are converted to client coordinates
        // so that they can be compared even when the dialog opens elsewhere; the window rectangle
        // stays in screen coordinates.
        dialog.GetDlgItem(id)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        geometry.buttons.push_back(rect);
    }
    geometry.caption = dialog.GetWindowText();
    return geometry;
}

class MessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    // Cleared before the fixture's own library is destroyed, or the current pointer would be left
    // dangling.
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    // The geometry of the dialog as it opens (template size) and after its
    // OnInitDialog fitted the text.
    template <class Dialog>
    std::pair<Geometry, Geometry> Open(Dialog& dialog, const CString& text, std::initializer_list<int> buttonIds)
    {
        Geometry before, after;
        // An empty text needs no extra room, so the dialog keeps its template size and serves as
        // the baseline.
        dialog.m_strText = "";
        // The handler runs inside DoModal and fills the local by reference, so each DoModal has to
        // finish before the result is returned.
        m_backend.OnDialog(dialog.GetTemplateID(), [&](CDialog& shown) { before = Measure(shown, buttonIds); });
        dialog.DoModal();
        dialog.m_strText = text;
        m_backend.OnDialog(dialog.GetTemplateID(), [&](CDialog& shown) { after = Measure(shown, buttonIds); });
        dialog.DoModal();
        return {before, after};
    }

    CResourceLibrary m_library;
    CHeadlessBackend m_backend;
};

const char kWideText[] = "A line much wider than any of the three dialog templates ever is, on its own.";
const char kTallText[] = "1\n2\n3\n4\n5\n6\n7\n8";

TEST_F(MessageDialogTest, MessageKeepsTemplateSizeForShortTextAndCentresItsButton)
{
    CMessageDlg dialog(nullptr);
    const auto [before, after] = Open(dialog, "OK.", {IDCANCEL});
    EXPECT_EQ(after.window.Size(), before.window.Size());
    EXPECT_EQ(CRect(dialog.m_rcText).TopLeft(), CPoint(20, 10));
    // Both halves are rounded down separately, as the dialog does: a client width of 301 and a
    // button of 75 give 150 - 37 = 113.
    EXPECT_EQ(after.buttons[0].left, after.client.Width() / 2 - after.buttons[0].Width() / 2);
    EXPECT_EQ(after.buttons[0].top, before.buttons[0].top);
}

TEST_F(MessageDialogTest, MessageGrowsToItsTextWithTheButtonCentredAndItsGapKept)
{
    CMessageDlg dialog(nullptr);
    const CString text = CString(kWideText) + "\n" + kTallText;
    const auto [before, after] = Open(dialog, text, {IDCANCEL});
    const CSize size = MeasureMessageText(nullptr, text);
    // 20 pixels on either side of the text, matching the left edge of the text rectangle below.
    EXPECT_EQ(after.window.Width(), size.cx + 40);
    // The height the template already offers the text: the space above the button less 10 above
    // and 10 below the text. With the button at 60 the room is 40, so a text 130 high makes the
    // window 90 taller.
    const int room = before.buttons[0].top - 20;
    EXPECT_EQ(after.window.Height(), before.window.Height() + size.cy - room);
    EXPECT_EQ(after.client.bottom - after.buttons[0].bottom, before.client.bottom - before.buttons[0].bottom);
    EXPECT_EQ(after.buttons[0].left, after.client.Width() / 2 - after.buttons[0].Width() / 2);
    EXPECT_EQ(CRect(dialog.m_rcText), CRect(20, 10, size.cx + 20, size.cy + 10));
}

// A message grown to a wide text opens centred on the window it is about,
// as the template asks, and stays whole on the screen next to an edge.
TEST_F(MessageDialogTest, GrownMessageIsCentredOnItsOwnerAndKeptOnTheScreen)
{
    const CSize screen = m_backend.GetScreenSize();
    const struct {
        const char* name;
        CRect owner;
    } cases[] = {
        {"owner in the middle", CRect(100, 120, 900, 620)},
        {"owner at the right edge", CRect(screen.cx - 150, 100, screen.cx, 300)},
    };
    for (const auto& place : cases) {
        SCOPED_TRACE(place.name);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, place.owner, nullptr, 0));
        CMessageDlg dialog(&owner);
        const CRect grown = Open(dialog, kWideText, {IDCANCEL}).second.window;
        // Makes sure the second case really tests the edge. That owner is 150 wide with its centre
        // 75 from the right edge, so a dialog over 300 wide centred on it would reach more than 75
        // pixels off the screen.
        ASSERT_GT(grown.Width(), 300);
        EXPECT_GE(grown.left, 0);
        EXPECT_LE(grown.right, screen.cx);
        // Horizontal centring can be expected only where the dialog need not be pushed back onto
        // the screen. A dialog no wider than its owner fits, since both owners lie within the
        // screen's width.
        if (grown.Width() <= place.owner.Width()) {
            // One pixel of tolerance covers the rounding when odd sizes are halved.
            EXPECT_NEAR(grown.CenterPoint().x, place.owner.CenterPoint().x, 1);
        }
        EXPECT_NEAR(grown.CenterPoint().y, place.owner.CenterPoint().y, 1);
        owner.DestroyWindow();
    }
}

TEST_F(MessageDialogTest, MessageTextIsPaintedWhereItWasPlaced)
{
    CMessageDlg dialog(nullptr);
    dialog.m_strText = "Can not  find the relative files,You should reinstall QM5!\nSecond line";
    long darkInText = 0, darkOutside = 0;
    m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& shown) {
        // The dialog is painted explicitly, so that the surface holds the finished picture before
        // its pixels are read.
        shown.Invalidate(TRUE);
        m_backend.Paint(&shown);
        // A fatal check in a lambda leaves just the lambda. The counters would then stay at 0 and
        // the test would still fail on darkInText.
        ASSERT_TRUE(m_backend.WritePNG(&shown, TestPicturePath("message-dialog.png")));
        cairo_surface_t* surface = m_backend.GetSurface(&shown);
        ASSERT_NE(surface, nullptr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const CRect text(dialog.m_rcText);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
                const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                // The lowest byte of a cairo 32-bit pixel is blue, which is enough to tell dark
                // text from a light background. The bool adds 0 or 1 to the counter chosen by the
                // pixel's position.
                const bool dark = (pixel & 0xFF) < 100;
                (text.PtInRect(CPoint(x, y)) ? darkInText : darkOutside) += dark;
            }
        }
    });
    dialog.DoModal();
    EXPECT_GT(darkInText, 100);
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(MessageDialogTest, MessageCaptionIsTheTitleWhenOneIsSet)
{
    CMessageDlg dialog(nullptr);
    // No title has been set at this point, so this is the default caption.
    EXPECT_EQ(Open(dialog, "x", {IDCANCEL}).second.caption, "Message");
    dialog.m_strTitle = "Link";
    EXPECT_EQ(Open(dialog, "x", {IDCANCEL}).second.caption, "Link");
}

// Confirmation and query share the row layout: wider by W + 20 with the row
// moved right by half the growth, taller by the missing height.
TEST_F(MessageDialogTest, ButtonRowDialogsGrowAndShiftTheirRowByHalfTheGrowth)
{
    CConfirmDlg confirm(nullptr);
    CQueryDlg query(nullptr);
    // The two dialogs are different types and Open is a template, so each is wrapped in a function
    // to share one loop. The text rectangle is a function too, because it has to be read after the
    // dialog has been fitted.
    struct Case {
        const char* name;
        std::function<std::pair<Geometry, Geometry>(const CString&)> open;
        std::function<RECT()> textRect;
    };
    const Case cases[] = {
        {"confirm", [&](const CString& text) { return Open(confirm, text, {IDOK, IDCANCEL}); },
         [&] { return confirm.m_rcText; }},
        {"query", [&](const CString& text) { return Open(query, text, {IDOK, CQueryDlg::IDC_NO, IDCANCEL}); },
         [&] { return query.m_rcText; }},
    };
    for (const Case& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.name);
        const CString text = CString(kWideText) + "\n" + kTallText;
        const auto [before, after] = dialogCase.open(text);
        const CSize size = MeasureMessageText(nullptr, text);
        // With a template 200 wide and a text 400 wide the growth is 220, and every button moves
        // right by 110.
        const int growth = size.cx + 20 - before.window.Width();
        // Without real growth the shift checks below would pass on a row that never moved.
        ASSERT_GT(growth, 0);
        EXPECT_EQ(after.window.Width(), size.cx + 20);
        const int room = before.buttons.back().top - 20;
        EXPECT_EQ(after.window.Height(), before.window.Height() + size.cy - room);
        const int gap = before.client.bottom - before.buttons[0].bottom;
        for (size_t i = 0; i < after.buttons.size(); ++i) {
            EXPECT_EQ(after.buttons[i].left, before.buttons[i].left + growth / 2) << i;
            EXPECT_EQ(after.client.bottom - after.buttons[i].bottom, gap) << i;
        }
        EXPECT_EQ(CRect(dialogCase.textRect()), CRect(10, 10, size.cx + 10, size.cy + 10));

        // A short text must leave the size and the buttons alone, even though the same dialog
        // object was enlarged just before.
        const auto [smallBefore, smallAfter] = dialogCase.open("Sure?");
        EXPECT_EQ(smallAfter.window.Size(), smallBefore.window.Size());
        EXPECT_EQ(smallAfter.buttons, smallBefore.buttons);
    }
}

TEST_F(MessageDialogTest, QueryAnswersTwoOneOrZeroWhateverDoModalReturns)
{
    struct Case {
        const char* name;
        std::function<void(CDialog&)> answer;
        int result;
        INT_PTR modal;
    };
    // DoModal gives IDCANCEL for no as well as for cancel, so callers have to read m_nResult to
    // tell them apart. The close box and Escape count as cancel.
    const Case cases[] = {
        {"yes", [](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDOK); }, CQueryDlg::RESULT_YES, IDOK},
        {"no", [](CDialog& d) { CHeadlessBackend::ClickButton(&d, CQueryDlg::IDC_NO); }, CQueryDlg::RESULT_NO, IDCANCEL},
        {"cancel", [](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDCANCEL); }, CQueryDlg::RESULT_CANCEL, IDCANCEL},
        {"close box", [](CDialog& d) { d.SendMessage(WM_CLOSE); }, CQueryDlg::RESULT_CANCEL, IDCANCEL},
        {"escape", [](CDialog& d) { CHeadlessBackend::PressKey(&d, VK_ESCAPE); }, CQueryDlg::RESULT_CANCEL, IDCANCEL},
    };
    CQueryDlg query(nullptr);
    for (const Case& answer : cases) {
        // -1 is none of the three answers, so a result left over from the case before cannot pass.
        query.m_nResult = -1;
        m_backend.OnDialog(CQueryDlg::IDD, answer.answer);
        EXPECT_EQ(query.DoModal(), answer.modal) << answer.name;
        EXPECT_EQ(query.m_nResult, answer.result) << answer.name;
    }
}

TEST_F(MessageDialogTest, ConfirmGoesOnOnlyWithOk)
{
    CConfirmDlg confirm(nullptr);
    m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDOK); });
    EXPECT_EQ(confirm.DoModal(), IDOK);
    // Closing the window without pressing a button must count as a refusal.
    m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& d) { d.SendMessage(WM_CLOSE); });
    EXPECT_EQ(confirm.DoModal(), IDCANCEL);
}

}  // namespace
