// The front panel as the view paints it in Key Pad mode: the relay's
// picture by model and run state, the terminals, analog values and held
// buttons, the pressed key and the LCD with its blinking cursor, drawn
// into headless pictures; the pictures of the resource library lie under
// the layout the mouse uses.
#include "blockstudio/support/NewProgramFixture.h"
#include "view/panel/CBlockRelayPanel.h"
#include "diagram/PanelSetupSettings.h"
#include "blockstudio/support/DiagramBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CDR.h"
#include "document/CTamblePCDoc.h"
#include "fbd_panel_pictures.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "support/TestPictures.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A pixel of a bitmap of the resource library.
COLORREF PicturePixel(int id, int x, int y)
{
    // The picture is blitted from a memory DC into an image of its own size, so x and y count from
    // the picture's top left corner. An id that does not load gives CLR_INVALID.
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(UINT(id)))
        return CLR_INVALID;
    CImageDC dc(bitmap.GetWidth(), bitmap.GetHeight());
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    dc.BitBlt(0, 0, bitmap.GetWidth(), bitmap.GetHeight(), &memory, 0, 0, SRCCOPY);
    // The old bitmap goes back before the memory DC and the loaded bitmap are destroyed, because
    // GDI does not delete a bitmap that is still selected into a DC.
    memory.SelectObject(previous);
    return dc.GetPixel(x, y);
}

// Tests set the model with Show, change the panel state through Panel(), then call Paint and
// compare single pixels with those of the library pictures.
class PanelDrawing : public NewProgramFixture {
protected:
    void SetUp() override
    {
        NewProgramFixture::SetUp();
        ASSERT_NE(m_view, nullptr);
        // The pixel positions written out in the tests, such as 378 and 117, hold for this panel
        // size only.
        m_view->Panel().m_nPanelCx = 1020;
        m_view->Panel().m_nPanelCy = 612;
        m_view->m_bKeyPadMode = 1;
    }

    // Lays the panel out again for the model and run state. It has to run before Layout() is read
    // or the panel painted, as rectangles and picture position differ between the two states.
    void Show(int modelCode, bool running)
    {
        m_view->GetDocument()->m_nModuleCode = modelCode;
        m_view->m_bSimulating = running;
        m_view->Panel().LayoutPanel();
    }

    // One paint of the panel; kept as a picture for people when named.
    CImageDC& Paint(const char* pictureName = nullptr)
    {
        // Each paint gets a new image that replaces the one before, so a reference returned by an
        // earlier Paint is dead after the next call. Tests read their pixels, or copy them as
        // COLORREF, before painting again.
        m_image = std::make_unique<CImageDC>(m_view->Panel().m_nPanelCx + 1, m_view->Panel().m_nPanelCy + 38);
        m_view->Panel().DrawPanel(m_image.get());
        if (pictureName)
            SaveTestPicture(*m_image, pictureName);
        return *m_image;
    }

    const CPanelLayout& Layout() const { return m_view->Panel().m_PanelLayout; }
    CPanelState& Panel() { return m_view->Panel().m_Panel; }

    std::unique_ptr<CImageDC> m_image;
};

TEST_F(PanelDrawing, NewViewHoldsTheInitialPanelState)
{
    CPanelState& panel = Panel();
    EXPECT_EQ(panel.DisplayMode(), 1);
    EXPECT_EQ(panel.PointedKey(), -1);
    EXPECT_EQ(panel.HeldAnalogButton(), -1);
    EXPECT_EQ(panel.HmiMessageNumber(), 1);
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(panel.AnalogDigitGlyph(g, 0), 295);
        EXPECT_EQ(panel.AnalogDigitGlyph(g, 1), 293);
        EXPECT_EQ(panel.AnalogDigitGlyph(g, 3), 295);
    }
    EXPECT_EQ(m_view->m_nPanelSetup[0], 1);
    EXPECT_EQ(m_view->m_nPanelSetup[4], 1);
    EXPECT_EQ(m_view->m_nAnalogGain[7], 10);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, -1);
    EXPECT_EQ(m_view->Panel().m_pPanelItem, nullptr);
    // Nothing has been painted at this point, so the panel must have loaded these images when the
    // view was made.
    for (const CBitmap& image : m_view->Panel().m_abmpPanelImage)
        EXPECT_NE(image.GetSurface(), nullptr);
}

TEST_F(PanelDrawing, FirstVisibleLineFollowsTheDisplayAndTheMenu)
{
    CPanelState& panel = Panel();
    // The three stored lines get different values, 3, 5 and 40, so that each result shows which of
    // them was used.
    panel.MainMenuFirstLine() = 3;
    panel.LanguageFirstLine() = 5;
    m_view->Panel().m_nDataRegFirstLine = 40;
    struct Case {
        int mode, menu, run, line;
    } const cases[] = {
        {1, 4, 0, 0}, {2, 0, 0, 3}, {2, 4, 0, 40}, {2, 8, 0, 0}, {2, 8, 1, 5}, {2, 12, 0, 5}, {2, 6, 1, 0},
    };
    // In mode 2, menu 0 takes the main menu's line and menu 4 the register list's. Menu 8 takes
    // the language line only with run mode 1, giving 0 or 5, while menu 12 takes it with run mode
    // 0 too. Mode 1 gives 0 whatever is stored.
    for (const Case& c : cases) {
        panel.DisplayMode() = c.mode;
        panel.MenuState() = c.menu;
        panel.RunMode() = c.run;
        EXPECT_EQ(m_view->Panel().PanelFirstVisibleLine(), c.line) << c.mode << " " << c.menu << " " << c.run;
    }
    // A stored line past the page buffer keeps the window inside it.
    panel.MenuState() = 4;
    m_view->Panel().m_nDataRegFirstLine = 4000;
    EXPECT_EQ(m_view->Panel().PanelFirstVisibleLine(), 246);
}

TEST_F(PanelDrawing, AnalogCellsShowWhatSetAnalogStored)
{
    // Analog inputs are named from 1 but stored from 0: "A" number 1 reads m_fAnalogIn[0] and
    // m_nAnalogGain[0].
    m_view->m_fAnalogIn[0] = 0.5f;
    int cells[4] = {};
    m_view->Panel().LookupNamedValue("A", 1, cells);
    EXPECT_EQ(GlyphToChar(cells[0]), '5');   // gain 10: 5.00
    m_view->m_nAnalogGain[0] = 20;           // as Set Analog stores it
    // The input is unchanged, so the gain must be read again at each lookup: 0.5 times 20 is 10.
    // The point takes one of the four cells, which leaves 10.0 a single decimal where 5.00 has
    // two.
    m_view->Panel().LookupNamedValue("A", 1, cells);
    std::string shown;
    for (int cell : cells)
        shown += GlyphToChar(cell);
    EXPECT_EQ(shown, "10.0");
}

TEST_F(PanelDrawing, PictureOfTheModelEditingAndRunning)
{
    Show(0, false);
    CImageDC& editing = Paint("panel-code0-editing.png");
    // The picture's top left corner lies at (378, 117) while editing, so panel pixel (383, 177)
    // must show picture pixel (5, 60).
    EXPECT_EQ(editing.GetPixel(378 + 5, 117 + 60), PicturePixel(645, 5, 60));
    // One pixel left of the picture is still background, which pins its left edge exactly.
    EXPECT_EQ(editing.GetPixel(377, 117 + 60), kWhite);

    Show(0, true);
    // Inputs alternate from off at index 0 to on at index 5, so a state drawn on the neighbouring
    // terminal fails the check below.
    for (int i = 0; i < 6; ++i)
        m_view->m_anInputState[i] = i % 2;
    CImageDC& running = Paint("panel-code0-running.png");
    // The running picture starts at x 311, not 378, so the same probe now falls on panel x 316.
    EXPECT_EQ(running.GetPixel(311 + 5, 117 + 60), PicturePixel(646, 5, 60));
    ASSERT_EQ(Layout().m_dqMainInputRect.front().TopLeft(), CPoint(399, 129));
    const COLORREF on = PicturePixel(PanelPicture::InputOn, 8, 15);
    const COLORREF off = PicturePixel(PanelPicture::InputOff, 8, 15);
    // If both pictures had the same colour at this point, the loop below would pass whatever was
    // drawn.
    ASSERT_NE(on, off);
    for (int i = 0; i < 6; ++i) {
        const CPoint at = Layout().m_dqMainInputRect[size_t(i)].TopLeft() + CPoint(8, 15);
        EXPECT_EQ(running.GetPixel(at), i % 2 ? on : off) << i;
    }
}

TEST_F(PanelDrawing, EightInputUnitShowsI09AndI0AOnItsLastTerminals)
{
    Show(72, true);
    ASSERT_EQ(Layout().m_dqMainInputRect.size(), 8u);
    // States 6 and 7 are set opposite to 8 and 9. Terminals 6 and 7 must therefore read indexes 8
    // and 9, since taking their own index would turn both results round.
    m_view->m_anInputState[6] = 0;
    m_view->m_anInputState[8] = 1;   // I09
    m_view->m_anInputState[7] = 1;
    m_view->m_anInputState[9] = 0;   // I0A
    CImageDC& dc = Paint();
    const COLORREF on = PicturePixel(PanelPicture::InputOn, 8, 15);
    EXPECT_EQ(dc.GetPixel(Layout().m_dqMainInputRect[6].TopLeft() + CPoint(8, 15)), on);
    EXPECT_NE(dc.GetPixel(Layout().m_dqMainInputRect[7].TopLeft() + CPoint(8, 15)), on);
}

TEST_F(PanelDrawing, ExpansionModulesAndTheirHitTest)
{
    Show(0, true);
    const CPoint e = Layout().m_ptExpansion;
    const std::deque<CRect>& inputs = Layout().m_dqExpInputRect;
    for (int modules = 0; modules <= 3; ++modules) {
        m_view->m_nPanelSetup[SETUP_EXTENSION_UNITS] = modules;
        CImageDC& dc = Paint(modules == 3 ? "panel-code0-three-modules.png" : nullptr);
        // Modules stand 114 pixels apart from x 282 of the expansion origin, so the probe for m =
        // 2 is at 282 + 228 + 45 = 555. It must differ from the white ground exactly when that
        // module is fitted.
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(dc.GetPixel(e.x + 282 + 114 * m + 45, e.y + 5) != kWhite, m < modules) << modules << " " << m;
        // Every rectangle of a fitted module answers, by its left and top edges.
        for (int i = 0; i < 12; ++i) {
            const CRect& r = inputs[size_t(i)];
            // Each module brings four inputs. With two modules, rectangles 0 to 7 answer with
            // their index and 8 to 11 with -1, although the layout holds all twelve. The last
            // argument, 1, limits the answer to fitted modules.
            EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, r.TopLeft(), 1), i < 4 * modules ? i : -1);
        }
    }
    const CRect& last = inputs[11];
    // The right and bottom edges do not belong to a rectangle: the pixel just inside both hits, a
    // point on either edge misses.
    EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, CPoint(last.right - 1, last.bottom - 1), 1), 11);
    EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, CPoint(last.right, last.top), 1), -1);
    EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, CPoint(last.left, last.bottom), 1), -1);
    // A count above three makes even the first rectangle miss instead of being cut down to three.
    m_view->m_nPanelSetup[SETUP_EXTENSION_UNITS] = 4;
    EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, inputs[0].TopLeft(), 1), -1);
    // Other lists answer over their whole length.
    EXPECT_EQ(m_view->Panel().PanelTerminalHitTest(inputs, inputs[11].TopLeft(), 0), 11);
}

TEST_F(PanelDrawing, HeldButtonPressedKeyAndLed)
{
    Show(0x16, true);   // large unit with a separate display
    // A held button is numbered as channel index times 3 plus the button's place, here 5, which is
    // m_arcAnalogButton[1][2] in the layout.
    Panel().HeldAnalogButton() = 3 * 1 + 2;   // channel 2, up
    // Two values work together: PointedKey picks the key and KeyShownPressed has its pressed
    // picture drawn.
    Panel().KeyShownPressed() = 1;
    Panel().PointedKey() = 5;
    Panel().BlinkPhase() = 1;
    CImageDC& dc = Paint("panel-code16-running-held.png");
    const CRect& button = Layout().m_arcAnalogButton[1][2];
    EXPECT_EQ(dc.GetPixel(button.TopLeft() + CPoint(1, 1)), PicturePixel(PanelPicture::AnalogUpPressed, 1, 1));
    const CPoint key = Layout().m_aptPanelKeyImage[5];
    EXPECT_EQ(dc.GetPixel(key + CPoint(21, 17)), PicturePixel(PanelPicture::kPressedKey[5], 21, 17));
    // The LED lies at (177, 161) within the relay's picture, and the probe is 7 pixels further in
    // on both axes.
    const CPoint led = Layout().m_ptPicture + CPoint(177 + 7, 161 + 7);
    EXPECT_EQ(dc.GetPixel(led), PicturePixel(PanelPicture::LedOn, 7, 7));
    // Only the phase changes between the two paints, so the LED's colour must come from it.
    Panel().BlinkPhase() = 0;
    EXPECT_EQ(Paint().GetPixel(led), PicturePixel(PanelPicture::LedOff, 7, 7));
}

TEST_F(PanelDrawing, CursorBlinksAndValueEditingUnderlines)
{
    Show(0, false);
    CPanelState& panel = Panel();
    panel.DisplayMode() = 2;
    panel.MenuState() = 1;
    panel.LcdCursor() = 5;
    panel.LcdCell(5) = CharToGlyph('5');
    // The cell and the saved glyph must agree at the start, because painting the cursor overwrites
    // the cell and the off phase puts the saved glyph back.
    panel.m_nCursorSavedGlyph = CharToGlyph('5');
    m_view->Panel().m_nPanelEditState = 0;
    panel.BlinkPhase() = 1;
    Paint();
    // The cursor is written into the cell itself, not just onto the image, so code reading the
    // cell in this phase finds 506 instead of the digit.
    EXPECT_EQ(panel.LcdCell(5), 506);
    const CRect& cell = Layout().m_dqLcdCellRect[5];
    EXPECT_EQ(Paint("panel-cursor-on.png").GetPixel(cell.TopLeft() + CPoint(4, 10)), kBlack);
    panel.BlinkPhase() = 0;
    Paint();
    EXPECT_EQ(panel.LcdCell(5), CharToGlyph('5'));

    const CPoint below = CPoint(cell.left + 5, cell.bottom - 2);
    // Taken with the blink off and before the edit state changes, so the later difference can only
    // come from value editing.
    const COLORREF plain = Paint().GetPixel(below);
    // In edit state 10 the blink paints glyph 514 near the cell's lower edge and leaves the cell
    // alone, unlike the cursor above.
    m_view->Panel().m_nPanelEditState = 10;
    panel.BlinkPhase() = 1;
    CImageDC& editing = Paint("panel-value-editing.png");
    EXPECT_EQ(editing.GetPixel(below), PicturePixel(514, 5, 0));
    EXPECT_NE(editing.GetPixel(below), plain);
    EXPECT_EQ(panel.LcdCell(5), CharToGlyph('5'));   // the cell keeps its digit
}

TEST_F(PanelDrawing, WideGlyphsTakeTheirIndexFromTheNextCell)
{
    Show(0, false);
    CPanelState& panel = Panel();
    panel.DisplayMode() = 1;
    panel.HmiDisplay() = 1;   // an HMI screen, not the status page the paint refreshes
    // A user glyph takes 32 bytes, so glyph 3 starts at byte 96.
    std::memset(&m_view->m_CharPoints[3 * 32], 0xFF, 32);   // user glyph 3 all dots
    // Cell 63 is the last visible one, so the glyph's index has to be read from the page's cells
    // beyond the window.
    panel.LcdCell(63) = LcdGlyph::UserWide;
    panel.LcdCell(64) = 3;   // past the visible window
    const CRect& cell = Layout().m_dqLcdCellRect[63];
    EXPECT_EQ(Paint("panel-user-glyph.png").GetPixel(cell.TopLeft() + CPoint(10, 10)), kBlack);
    // Indexes outside the tables draw nothing.
    const COLORREF ground = [&] {
        panel.LcdCell(63) = LcdGlyph::Blank;
        panel.LcdCell(64) = LcdGlyph::Blank;
        return Paint().GetPixel(cell.TopLeft() + CPoint(10, 10));
    }();
    for (auto wide : {std::make_pair(int(LcdGlyph::UserWide), 60), std::make_pair(int(LcdGlyph::BuiltInWide), 96),
                      std::make_pair(int(LcdGlyph::UserWide), -1)}) {
        panel.LcdCell(63) = wide.first;
        panel.LcdCell(64) = wide.second;
        EXPECT_EQ(Paint().GetPixel(cell.TopLeft() + CPoint(10, 10)), ground) << wide.first << " " << wide.second;
    }
}

TEST_F(PanelDrawing, BlinkTimerTurnsThePhase)
{
    EXPECT_EQ(Panel().BlinkPhase(), 0);
    // The handler is called directly, so the test needs no running timer: each call turns the
    // phase over, 0 to 1 and back to 0.
    m_view->OnTimer(CTamblePCView::TIMER_PANEL_BLINK);
    EXPECT_EQ(Panel().BlinkPhase(), 1);
    m_view->OnTimer(CTamblePCView::TIMER_PANEL_BLINK);
    EXPECT_EQ(Panel().BlinkPhase(), 0);
}

TEST_F(PanelDrawing, DataRegisterLinesShowTheRegisters)
{
    CItemBase* block = MakeFilledBlock(BlockType::DataRegister, 1);
    auto* dr = dynamic_cast<CDR*>(block);
    ASSERT_NE(dr, nullptr);
    dr->m_nNumber = 5;
    dr->m_nCurrent = -12;
    // The item list keeps its count beside the vector, so both have to grow together.
    m_view->m_Items.m_items.push_back(block);
    ++m_view->m_Items.m_nCount;
    CPanelState& panel = Panel();
    panel.LcdCell(16 * 5 + 6) = 279;   // DR06 has no block: its line stays
    m_view->Panel().m_nDataRegFirstLine = 2;
    m_view->Panel().UpdateDataRegisterLines();
    std::string line4;
    // Column 5 holds the sign and columns 6 to 10 the five digits, zero filled: -12 reads -00012.
    for (int c = 5; c <= 10; ++c)
        line4 += GlyphToChar(panel.LcdCell(16 * 4 + c));
    EXPECT_EQ(line4, "-00012");
    EXPECT_EQ(panel.LcdCell(16 * 5 + 6), 279);

    m_view->m_nDeviceData[0] = 321;   // DR201 in the program's register table
    m_view->Panel().m_nDataRegFirstLine = 200;
    m_view->Panel().UpdateDataRegisterLines();
    std::string line200;
    for (int c = 6; c <= 10; ++c)
        line200 += GlyphToChar(panel.LcdCell(16 * 200 + c));
    EXPECT_EQ(line200, "00321");
}

// The relay's pictures: every key region of the layout falls on the key's
// colour, never on the housing, and every terminal rectangle on its slot.
TEST(PanelPictures, KeysLcdAndTerminalsLieUnderTheLayout)
{
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(SUITE_BIN_DIR "/FBDsrc"));
    // The pictures are loaded by id from the current library, so it has to be set before the first
    // LoadBitmap.
    CResourceLibrary::SetCurrent(&library);
    for (const PanelPicture::ModelPictures& model : PanelPicture::kModelPictures) {
        for (bool running : {false, true}) {
            CPanelLayout layout;
            layout.Layout({CSize(1020, 612), 1024, model.code, running});
            const int id = running ? model.running : model.editing;
            CBitmap picture;
            ASSERT_TRUE(picture.LoadBitmap(UINT(id))) << id;
            // The probes below turn a layout point into a picture pixel by subtracting
            // m_ptPicture, which is right only if the picture has the size the layout assumes.
            EXPECT_EQ(CSize(picture.GetWidth(), picture.GetHeight()), layout.m_sizePicture) << id;
            CImageDC dc(picture.GetWidth(), picture.GetHeight());
            CDC memory;
            memory.CreateCompatibleDC(&dc);
            CBitmap* previous = memory.SelectObject(&picture);
            dc.BitBlt(0, 0, picture.GetWidth(), picture.GetHeight(), &memory, 0, 0, SRCCOPY);
            memory.SelectObject(previous);
            const CPoint p = layout.m_ptPicture;
            // One pixel near the left edge stands for the housing colour. A key, cell or terminal
            // showing this colour would mean that the layout and the picture are shifted against
            // each other.
            const COLORREF housing = dc.GetPixel(3, 60);
            // Models with bit 0x02 in their code, such as 0x16, are not checked for keys and LCD
            // cells; their terminals are checked below like those of the others.
            if (!(model.code & 0x02)) {
                for (int key = 0; key < 8; ++key) {
                    CRect box;
                    layout.m_rgnPanelKey[key].GetRgnBox(&box);
                    for (int y = box.top; y < box.bottom; ++y)
                        for (int x = box.left; x < box.right; ++x) {
                            // The bounding box may hold points outside the key's region, and those
                            // may well show the housing, so only points of the region count.
                            if (layout.m_rgnPanelKey[key].PtInRegion(x, y)) {
                                ASSERT_NE(dc.GetPixel(x - p.x, y - p.y), housing) << id << " key " << key;
                            }
                        }
                }
                for (int i = 0; i < 64; ++i) {
                    const CPoint cell = layout.m_dqLcdCellRect[size_t(i)].CenterPoint() - p;
                    ASSERT_NE(dc.GetPixel(cell), housing) << id << " cell " << i;
                }
            }
            for (const auto* rects : {&layout.m_dqMainInputRect, &layout.m_dqMainOutputRect})
                for (const CRect& r : *rects)
                    ASSERT_NE(dc.GetPixel(r.CenterPoint() - p), housing) << id;
        }
    }
    CResourceLibrary::SetCurrent(nullptr);
}

// The pictures the panel draws by id exist in the resource library; the
// issues that add pages add the ids their pages write.
TEST(PanelPictures, EveryIdThePanelDrawsHasABitmap)
{
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(SUITE_BIN_DIR "/FBDsrc"));
    CResourceLibrary::SetCurrent(&library);
    std::vector<int> ids = {506, 514, LcdGlyph::Placeholder, LcdGlyph::Blank, LcdGlyph::Colon, LcdGlyph::Point,
                            LcdGlyph::Minus, PanelPicture::Display, PanelPicture::AnalogStepPressed,
                            PanelPicture::AnalogUpPressed, PanelPicture::AnalogDownPressed};
    // The loop takes in each id from InputOff to Module3, both included, so any id placed between
    // them needs a bitmap too.
    for (int id = PanelPicture::InputOff; id <= PanelPicture::Module3; ++id)
        ids.push_back(id);
    for (int key = 0; key < 8; ++key)
        ids.push_back(PanelPicture::kPressedKey[key]);
    for (int d = 0; d < 10; ++d)
        ids.push_back(LcdGlyph::FirstDigit + d);
    // The status, clock and setup pages: marks, units, the on and off
    // signs, and the digits 0-9 and letters A-F of elements that are on.
    for (int id : {int(LcdGlyph::Degree), int(LcdGlyph::Equals), 482, 860, 3019, 333, 356, 367, 498, 290})
        ids.push_back(id);
    for (int id = 914; id <= 929; ++id)
        ids.push_back(id);
    for (int id : ids) {
        CBitmap bitmap;
        // EXPECT lets the loop go on, so one run names all missing ids and still reaches the reset
        // below.
        EXPECT_TRUE(bitmap.LoadBitmap(UINT(id))) << id;
    }
    // The library is a local object, so the current pointer must not outlive it.
    CResourceLibrary::SetCurrent(nullptr);
}

// Not a test: how long a paint of a running large panel takes, with every
// LCD cell a glyph and twelve input terminals, beside its goal of 16 ms
// (read it in an optimised build).
TEST_F(PanelDrawing, DISABLED_PaintBenchmark)
{
    // Google Test skips a name starting with DISABLED_ unless run with
    // --gtest_also_run_disabled_tests.
    Show(0x18, true);
    ASSERT_EQ(Layout().m_dqMainInputRect.size(), 12u);
    for (int c = 0; c < 64; ++c)
        Panel().LcdCell(c) = CharToGlyph(char('A' + c % 26));
    const int paints = 100;
    // One image serves all paints, so making it is not part of the measured time.
    CImageDC dc(m_view->Panel().m_nPanelCx + 1, m_view->Panel().m_nPanelCy + 38);
    m_view->Panel().DrawPanel(&dc);   // the pictures load once
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < paints; ++k) {
        // The phase alternates so that the mean covers both blink states equally.
        Panel().BlinkPhase() = k % 2;
        m_view->Panel().DrawPanel(&dc);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / paints;
    std::printf("DrawPanel, running large panel, 64 glyph cells, 12 terminals: %.2f ms a paint (goal 16 ms)\n", ms);
}

} // namespace
