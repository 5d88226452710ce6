/*
 * Checks a button that draws itself: how it takes over an existing window, answers clicks, follows
 * the mouse and paints its states. Most tests create a plain button, hand its window to the object
 * under test and then send it messages, reading the object's flags and the parent's click counts.
 * The drawing test instead sets the flags by hand, draws into an image and reads single pixels. A
 * button object may lose its window and take over another, which two of the tests rely on.
 */
#include "edits/CHoverButton.h"

#include "backend/headless/CHeadlessBackend.h"
#include "gdi/CFont.h"
#include "gdi/CImageDC.h"
#include "gdi/SysColors.h"
#include "ui/CMenu.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace {

// The only button id in the parent's message map, so clicks from a button with another id are not
// counted.
const UINT kButtonId = 300;
const UINT kOtherId = 301;
const UINT kMenuCommand = 500;

// A dialog-like parent that counts the clicks its buttons report.
class CButtonParent : public CWnd {
public:
    int clicks = 0;
    int menuCommands = 0;

protected:
    void OnButtonClicked() { ++clicks; }
    void OnMenuCommand() { ++menuCommands; }
    DECLARE_MESSAGE_MAP()
};

// A click and a menu choice have separate handlers, which lets a test tell the two apart.
BEGIN_MESSAGE_MAP(CButtonParent, CWnd)
    ON_BN_CLICKED(kButtonId, OnButtonClicked)
    ON_COMMAND(kMenuCommand, OnMenuCommand)
END_MESSAGE_MAP()

class HoverButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "Parent", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // A button made from a dialog template, then taken over by the object.
    void Subclass(CHoverButton& button, DWORD type, const char* caption = "Run")
    {
        // Only a carrier for the window: UnsubclassWindow takes the handle away from it, so its
        // destruction at the end of this function leaves the window alive for the button.
        CButton plain;
        ASSERT_TRUE(plain.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type, CRect(10, 10, 90, 40), &m_parent,
                                 kButtonId));
        ASSERT_TRUE(button.SubclassWindow(plain.UnsubclassWindow()));
    }
    // Coordinates are relative to the client area. The button is 80 by 30, so x = 5 is inside it
    // and x = 200 is outside.
    static void MouseMove(CWnd& wnd, int x, int y, UINT flags = 0)
    {
        wnd.SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(x, y));
    }

    // Constructed before the parent window and destroyed after it, as members go in declaration
    // order.
    CHeadlessBackend m_backend;
    CButtonParent m_parent;
};

TEST_F(HoverButtonTest, TakesItsTypeFromTheStyleAndDrawsItself)
{
    CHoverButton check, defaultButton, created;
    Subclass(check, BS_AUTOCHECKBOX);
    EXPECT_TRUE(check.m_bCheckBox);
    // Owner draw is itself a value of the style's type bits, so the original type must be
    // remembered apart from the window style.
    EXPECT_EQ(check.m_nTypeStyle, UINT(BS_AUTOCHECKBOX));
    EXPECT_TRUE(check.IsOwnerDraw());
    // Removes the first window, so the next one can use the same id and place.
    check.DestroyWindow();
    Subclass(defaultButton, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(defaultButton.m_bDefault);
    // The default mark is kept in its own flag, and the remembered type is that of an ordinary
    // push button.
    EXPECT_EQ(defaultButton.m_nTypeStyle, UINT(BS_PUSHBUTTON));
    // A dialog asks this to learn which button Enter presses, so the answer must follow the flag
    // and not the owner-draw style.
    EXPECT_NE(defaultButton.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, 0);
    // Dialogs send this when the default moves to another button. It must clear the mark without
    // putting the plain type back into the style, which would end the button's own drawing.
    defaultButton.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON);
    EXPECT_FALSE(defaultButton.m_bDefault);
    EXPECT_NE(defaultButton.SendMessage(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON, 0);
    EXPECT_TRUE(defaultButton.IsOwnerDraw());
    // This one is created directly and not taken over, and must end up owner drawn as well.
    ASSERT_TRUE(created.Create("New", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), &m_parent, kOtherId));
    EXPECT_TRUE(created.IsOwnerDraw());
}

TEST_F(HoverButtonTest, CheckBoxTogglesOnEveryPressAndTheParentHearsIt)
{
    CHoverButton button;
    Subclass(button, BS_AUTOCHECKBOX);
    button.SendMessage(BM_CLICK);
    EXPECT_TRUE(button.m_bChecked);
    EXPECT_EQ(m_parent.clicks, 1);
    // Windows sends this in place of the second button-down. No button-up follows here, yet the
    // state flips and the parent is told, so the press alone is enough.
    button.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(button.m_bChecked) << "the second click of a double click presses again";
    EXPECT_EQ(m_parent.clicks, 2);
}

TEST_F(HoverButtonTest, ClickOpensTheMenuDrawnPressedMeanwhile)
{
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON);
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, kMenuCommand, "Set");
    CMenu menu;
    menu.CreateMenu();
    // The button is given the outer menu, while the answer below expects the command at position
    // 0, which is an item of the nested popup.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), "Inputs");
    button.m_hMenu = menu.GetSafeHmenu();
    button.m_hMenuOwner = m_parent.m_hWnd;
    BOOL shownWhileOpen = FALSE;
    // Runs in place of the user while the menu is open, so it can see the state the button has
    // only then. The returned id counts as the item picked.
    m_backend.SetPopupMenuAnswer([&](CMenu& shown, CWnd* owner) {
        shownWhileOpen = button.m_bMenuShown && owner == &m_parent && shown.GetMenuItemID(0) == kMenuCommand;
        return kMenuCommand;
    });
    button.SendMessage(BM_CLICK);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(button.m_bMenuShown);
    // The click is still reported to the parent besides the chosen command.
    EXPECT_EQ(m_parent.menuCommands, 1);
    EXPECT_EQ(m_parent.clicks, 1);
    button.m_hMenu = nullptr;  // the button destroys a menu it still holds; this one is the test's
}

TEST_F(HoverButtonTest, FollowsTheMouseOnlyWhileTracking)
{
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON);
    // This test gives the button no focus, so tracking is asked for regardless of it. The focus
    // test below leaves this unset and focuses the button instead.
    button.m_bAlwaysTrack = TRUE;
    MouseMove(button, 5, 5, MK_LBUTTON);
    EXPECT_FALSE(button.m_bMouseOver) << "dragging in from outside does not count";
    MouseMove(button, 5, 5);
    EXPECT_TRUE(button.m_bMouseOver);
    EXPECT_TRUE(button.NeedsPaint());
    // A move with a point outside the button ends the hover even without a leave message.
    MouseMove(button, 200, 5);
    EXPECT_FALSE(button.m_bMouseOver);
    // Hovers again, so that the leave message has something to end.
    MouseMove(button, 5, 5);
    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(button.m_bMouseOver);
    button.SetHoverTracking(FALSE, TRUE);
    MouseMove(button, 5, 5);
    EXPECT_FALSE(button.m_bMouseOver);
}

TEST_F(HoverButtonTest, LosingTheFocusOrBeingDisabledEndsTheHover)
{
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON);
    CButton other;
    // A tab stop, so that the focus has somewhere to go when the button is disabled below.
    ASSERT_TRUE(other.Create("Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(100, 10, 150, 40), &m_parent, kOtherId));
    button.SetFocus();
    MouseMove(button, 5, 5);
    ASSERT_TRUE(button.m_bMouseOver) << "the application is active while it has the focus";
    other.SetFocus();
    EXPECT_FALSE(button.m_bMouseOver);
    button.SetFocus();
    MouseMove(button, 5, 5);
    button.EnableWindow(FALSE);
    EXPECT_FALSE(button.m_bMouseOver);
    EXPECT_EQ(CWnd::GetFocus(), &other) << "the focus moves on to the next control";
}

// What sets one drawing apart: three flags of the button and the item state passed with the draw
// request.
struct DrawnState {
    const char* name;
    BOOL latched;
    BOOL mouseOver;
    UINT itemState;
    BOOL tracking;
};

// Each state drawn side by side on one picture; a person can compare them in
// hover-button-states.png.
TEST_F(HoverButtonTest, DrawsEachStateWithItsFrameAndColours)
{
    // The order matters, since the checks below name a state by its index: 0 is normal and 4 is
    // focused.
    const DrawnState states[] = {
        {"normal", FALSE, FALSE, 0, TRUE},
        {"hover", FALSE, TRUE, 0, TRUE},
        {"pressed", FALSE, FALSE, ODS_SELECTED, TRUE},
        {"latched", TRUE, FALSE, 0, TRUE},
        {"focused", FALSE, FALSE, ODS_FOCUS, FALSE},
    };
    const int width = 80, height = 30, gap = 10;
    // Five buttons with a gap on every side: 10 + 5 * 90 = 460 pixels wide and 30 + 2 * 10 = 50
    // high.
    CImageDC image(gap + 5 * (width + gap), height + 2 * gap);
    image.FillSolidRect(0, 0, image.GetWidth(), image.GetHeight(), RGB(255, 255, 255));
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON, "I1");
    button.m_crColors[CHoverButton::kColorHoverBack] = RGB(200, 220, 255);
    button.m_crColors[CHoverButton::kColorHoverText] = RGB(0, 0, 160);
    CFont font;
    font.CreatePointFont(90, "MS Sans Serif");
    button.SetFont(&font, FALSE);
    for (int i = 0; i < 5; ++i) {
        const DrawnState& s = states[i];
        // One button draws all the states, so every flag is set again for each and nothing carries
        // over from the one before.
        button.m_bLatched = s.latched;
        button.m_bMouseOver = s.mouseOver;
        button.m_bHoverTracking = s.tracking;
        // The request is filled in by hand and passed straight to DrawItem, so the target is the
        // image and not the button's window.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.itemState = s.itemState;
        item.pDC = &image;
        const int left = gap + i * (width + gap);
        item.rcItem = CRect(left, gap, left + width, gap + height);
        button.DrawItem(&item);
    }
    SaveTestPicture(image, "hover-button-states.png");

    // Turns a point within one button into a point of the image: state 2 begins at x = 10 + 2 * 90
    // = 190.
    auto at = [&](int state, int x, int y) { return image.GetPixel(gap + state * (width + gap) + x, gap + y); };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Raised: light top left, darkest bottom right.
    EXPECT_EQ(at(0, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(0, 1, 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(at(0, width - 1, height - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(at(0, width - 2, height - 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(at(0, 5, 5), face);
    EXPECT_EQ(at(1, 5, 5), RGB(200, 220, 255)) << "hover background";
    // Sunken: dark top left, light bottom right.
    EXPECT_EQ(at(2, 0, 0), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(at(2, width - 2, height - 2), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(at(2, 5, 5), RGB(200, 220, 255)) << "pressed shares the hover colours";
    EXPECT_EQ(at(3, 0, 0), GetSysColor(COLOR_3DDKSHADOW)) << "latched draws sunken";
    // A COLORREF holds red in its lowest byte, so adding 3 changes red alone as long as that byte
    // does not overflow.
    EXPECT_EQ(at(3, 5, 5), COLORREF(face + 3)) << "latched tint: red raised by 3";
    EXPECT_EQ(at(4, 3, 3), GetSysColor(COLOR_BTNTEXT)) << "focus outline 3 pixels in";
    EXPECT_EQ(at(0, 3, 3), face) << "no focus outline without the focus";
    // Counts pixels that differ from the face within a box of 40 by 14 in the middle. A low
    // threshold keeps the check independent of the exact glyph shapes.
    int captionPixels = 0;
    for (int x = 20; x < 60; ++x) {
        for (int y = 8; y < 22; ++y)
            captionPixels += at(0, x, y) != face ? 1 : 0;
    }
    EXPECT_GT(captionPixels, 10) << "the caption is drawn in the middle";
}

TEST_F(HoverButtonTest, PaintingTheWindowDrawsTheButton)
{
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON);
    button.m_bLatched = TRUE;
    button.Invalidate();
    // Goes through the window's own painting, unlike the direct DrawItem calls above.
    m_backend.Paint(&button);
    cairo_surface_t* surface = m_backend.GetSurface(&button);
    ASSERT_NE(surface, nullptr);
    CString path = TestPicturePath("hover-button-latched-window.png");
    EXPECT_TRUE(m_backend.WritePNG(&button, path));
}

// The object outlives its window (a dialog's member button, the dialog
// made again): the tip window, owned by the button's window, goes with it.
TEST_F(HoverButtonTest, ItsTipWindowEndsWithItsWindowAndComesBackWithTheNext)
{
    CHoverButton button;
    Subclass(button, BS_PUSHBUTTON);
    MSG move{button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)};
    // The tip window is made when a message passes through here, so it does not exist before this
    // call.
    button.PreTranslateMessage(&move);
    ASSERT_NE(button.m_ToolTip.m_hWnd, nullptr);
    button.DestroyWindow();
    EXPECT_EQ(button.m_ToolTip.m_hWnd, nullptr);

    // The same object takes a second window, so a handle left from the first tip would keep a new
    // one from being made.
    Subclass(button, BS_PUSHBUTTON);
    button.PreTranslateMessage(&move);
    EXPECT_NE(button.m_ToolTip.m_hWnd, nullptr);
    EXPECT_EQ(button.m_ToolTip.GetOwner(), &button);
}

}  // namespace
