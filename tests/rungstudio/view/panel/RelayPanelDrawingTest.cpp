// The relay's LCD drawn into a memory picture: which part of the glyph
// buffer the window shows, the blinking cells and cursor forms, the 16 x 16
// glyphs, and the editor's power flow. The pictures go to the test-picture
// folder.
#include "RelayPanelFixture.h"

#include "support/TestPictures.h"

#include "ladder_panel_pictures.h"

#include "gdi/CImageDC.h"
#include "PanelScreenLook.h"

#include <algorithm>

namespace {

// The cursor's bar. It paints more than 100 black pixels in a cell, so the tests also use it as a
// marker that is easy to find.
const int kBar = 506;
// The digit glyphs are consecutive, so other digits are written relative to this one: kDigit5 - 2
// is the digit 3.
const int kDigit5 = 300;

// The tests set the view's glyph buffer and state, draw the LCD into m_image and check single
// pixels, cells of the buffer, or both. Drawing is not free of effects: DrawPanel writes the
// blinking cursor and colons back into m_anLcdGlyph, so a test that loops over cases puts its
// cells back before each Draw. SetUp leaves a blank page in panel mode 2 with the cursor out of
// sight. The last tests save pictures for a person to look at.
class RelayPanelDrawing : public RelayPanelFixture {
protected:
    void SetUp() override
    {
        RelayPanelFixture::SetUp();
        // The cell rectangles read by Cell come from the layout, so it has to run before anything
        // is drawn or measured.
        LayOut(0, false);
        std::fill(std::begin(m_view->m_anLcdGlyph), std::end(m_view->m_anLcdGlyph), kBlank);
        m_view->m_nPanelMode = 2;
        // Cell 4000 lies in row 250 of the buffer, far below the 64 cells the window shows from
        // its top, so the cursor does not disturb the pixels of tests that are not about it.
        m_view->m_nLcdCursor = 4000;
    }
    // DrawPanel on a green ground, as the LCD window shows it.
    void Draw()
    {
        // The ground wipes the picture of the draw before. Pixels that DrawPanel leaves alone can
        // then be told apart as kGround.
        m_image.FillSolidRect(0, 0, 1000, 700, kGround);
        m_view->DrawPanel(&m_image);
    }
    // at() throws for a cell outside the window instead of reading past the list.
    CRect Cell(int i) const { return CRect(m_view->m_LcdCellRects.at(size_t(i))); }
    COLORREF At(int x, int y) const
    {
        cairo_surface_t* surface = m_image.GetSurface();
        // Cairo may still hold drawing back, so the surface is flushed before its memory is read
        // directly.
        cairo_surface_flush(surface);
        // The rows are a stride apart, which can be more than the width times four bytes.
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        // The pixel has red in bits 16 to 23, while a COLORREF has it in the lowest byte, so the
        // channels are taken apart and put together again.
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // Counts pure black only; a shaded edge pixel does not count.
    int DarkIn(const CRect& r) const
    {
        int dark = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                dark += At(x, y) == RGB(0, 0, 0);
        return dark;
    }
    // The white underline in the rows under the glyph of cell i.
    bool Underlined(int i) const { return At(Cell(i).left + 1, Cell(i).bottom - 3) == RGB(255, 255, 255); }

    CImageDC m_image{1000, 700};
};

TEST_F(RelayPanelDrawing, TheWindowStartsWhereThePageScrolled)
{
    const struct {
        int page;
        int top, paramTop, top2;
        BOOL runMenu;
        int start;
    } cases[] = {
        {0, 3, 0, 0, FALSE, 48},
        {1, 2, 0, 0, FALSE, 32},
        {5, 0, 10, 0, FALSE, 160},
        {13, 0, 0, 2, FALSE, 32},
        {9, 0, 0, 2, TRUE, 32},
        {9, 0, 0, 2, FALSE, 0},
        {4, 3, 3, 3, FALSE, 0},
    };
    for (const auto& c : cases) {
        // The bar of the case before has to go, or it could show up in this window as well.
        std::fill(std::begin(m_view->m_anLcdGlyph), std::end(m_view->m_anLcdGlyph), kBlank);
        m_view->m_nPanelPage = c.page;
        m_view->m_nLcdTopLine = c.top;
        m_view->m_nParamTopLine = c.paramTop;
        m_view->m_nLcdTopLine2 = c.top2;
        m_view->m_bRunMenu = c.runMenu;
        m_view->m_anLcdGlyph[c.start] = kBar;
        Draw();
        EXPECT_GT(DarkIn(Cell(0)), 100) << "page " << c.page;
        // The neighbour must be empty, so the dark pixels of cell 0 come from the marker and not
        // from a stray page.
        EXPECT_EQ(DarkIn(Cell(1)), 0) << "page " << c.page;
    }
}

TEST_F(RelayPanelDrawing, CursorFormByEditStateAndPhase)
{
    // Bar puts kBar into the cell, Glyph puts the saved glyph back, Underline leaves the cell and
    // draws a white line under it, and Unchanged does neither.
    enum Form { Bar, Glyph, Underline, Unchanged };
    // In mode 2 the edit state picks the form in the lit phase: 0 and 3 a bar, 1, 4 and 10 an
    // underline, 88 and 89 nothing. Page 8 shows the glyph, and so does page 5 while running. The
    // dark phase restores the glyph, and a notice leaves the cell alone. In mode 1 a value edit
    // underlines, while a password prompt shows the bar or, in edit state 10, the underline.
    const struct {
        int mode, page, edit;
        BOOL phase, running, notice, valueEdit, password;
        Form form;
    } cases[] = {
        {2, 0, 0, 1, 0, 0, 0, 0, Bar},
        {2, 0, 3, 1, 0, 0, 0, 0, Bar},
        {2, 8, 0, 1, 0, 0, 0, 0, Glyph},
        {2, 5, 3, 1, 1, 0, 0, 0, Glyph},
        {2, 5, 0, 1, 0, 0, 0, 0, Bar},
        {2, 0, 1, 1, 0, 0, 0, 0, Underline},
        {2, 0, 4, 1, 0, 0, 0, 0, Underline},
        {2, 0, 10, 1, 0, 0, 0, 0, Underline},
        {2, 0, 88, 1, 0, 0, 0, 0, Unchanged},
        {2, 0, 89, 1, 0, 0, 0, 0, Unchanged},
        {2, 0, 0, 0, 0, 0, 0, 0, Glyph},
        {2, 0, 0, 1, 0, 1, 0, 0, Unchanged},
        {1, 0, 0, 1, 0, 0, 1, 0, Underline},
        {1, 0, 0, 0, 0, 0, 1, 0, Glyph},
        {1, 0, 10, 1, 0, 0, 0, 1, Underline},
        {1, 0, 0, 1, 0, 0, 0, 1, Bar},
        {1, 0, 0, 0, 0, 0, 0, 1, Glyph},
    };
    for (const auto& c : cases) {
        m_view->m_nPanelMode = c.mode;
        m_view->m_nPanelPage = c.page;
        m_view->m_nPanelEdit = c.edit;
        m_view->m_bBlinkPhase = c.phase;
        m_view->m_bSimulating = c.running;
        m_view->m_bNoticeShown = c.notice;
        m_view->m_bHmiValueEdit = c.valueEdit;
        m_view->m_bPasswordPrompt = c.password;
        // The cell shows something else than its saved glyph.
        m_view->m_nLcdCursor = 5;
        m_view->m_nCursorGlyph = kDigit5;
        // 301 is neither the bar nor the saved glyph, so a cell left alone is not mistaken for one
        // that was restored.
        m_view->m_anLcdGlyph[5] = 301;
        Draw();
        // Read from the buffer, since the cursor is written into the cell itself and not just
        // painted over it.
        const int cell = m_view->m_anLcdGlyph[5];
        const std::string what = "mode " + std::to_string(c.mode) + " page " + std::to_string(c.page) + " edit "
            + std::to_string(c.edit) + " phase " + std::to_string(c.phase);
        EXPECT_EQ(cell, c.form == Bar ? kBar : c.form == Glyph ? kDigit5 : 301) << what;
        EXPECT_EQ(Underlined(5), c.form == Underline) << what;
    }
    m_view->m_bSimulating = FALSE;
}

TEST_F(RelayPanelDrawing, ColonsBlinkOnTheStatusAndClockPages)
{
    // Cell 60, the colon of the status page, is column 12 of the fourth line.
    m_view->m_nPanelMode = 1;
    m_view->m_nStatusPage = 0;
    for (BOOL phase : {TRUE, FALSE}) {
        m_view->m_bBlinkPhase = phase;
        Draw();
        EXPECT_EQ(m_view->m_anLcdGlyph[60], phase ? 305 : kBlank);
    }
    // The page is built again on the repaint. The recording panel notes the call without writing
    // cells, so the colon seen above comes from the drawing.
    EXPECT_EQ(m_panel->m_Calls.front(), "ShowStatusScreen");
    // The password prompt keeps its cell.
    m_view->m_bPasswordPrompt = 1;
    m_view->m_anLcdGlyph[60] = kDigit5;
    Draw();
    EXPECT_EQ(m_view->m_anLcdGlyph[60], kDigit5);

    m_view->m_bPasswordPrompt = 0;
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 10;
    // The clock page is written again with the time of each repaint; the
    // cursor lies on a cell the page leaves blank.
    m_view->m_anLcdGlyph[0] = 329;
    m_view->m_nLcdCursor = 16;
    // Outside digit editing the colon follows the phase, 305 or blank. In edit state 10 it stays
    // at 305 even in the dark phase, so it does not flicker beside the digits being typed.
    const struct {
        int edit;
        BOOL phase;
        int colon, cursorCell;
    } cases[] = {{0, 1, 305, kBar}, {0, 0, kBlank, kBlank}, {10, 0, 305, kDigit5}};
    for (const auto& c : cases) {
        m_view->m_nPanelEdit = c.edit;
        m_view->m_bBlinkPhase = c.phase;
        // Put back before each repaint, so that a blank in cell 16 must come from the repaint
        // itself.
        m_view->m_anLcdGlyph[16] = kDigit5;
        Draw();
        EXPECT_EQ(m_view->m_anLcdGlyph[0], 329);
        EXPECT_EQ(m_view->m_anLcdGlyph[41], c.colon) << c.edit << " " << c.phase;
        if (c.edit != 10) {
            EXPECT_EQ(m_view->m_anLcdGlyph[16], c.cursorCell) << c.edit << " " << c.phase;
        }
    }
}

// While running, the data register list shows each register's value of
// the repaint.
TEST_F(RelayPanelDrawing, RegisterListShowsLiveValuesAtEachRepaint)
{
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 5;
    // With the list scrolled by one line, the window's first line is register 1, whose cells start
    // at 16.
    m_view->m_nParamTopLine = 1;
    m_view->m_DRValues[1][0] = 321;
    m_view->m_anLcdGlyph[16 + 9] = kDigit5;
    Draw();
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 9], kDigit5) << "idle: the page's own cells";
    m_view->m_bSimulating = TRUE;
    Draw();
    // 321 is written as three digits in cells 24 to 26: 300 - 2 is the glyph of 3, 300 - 4 that of
    // 1.
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 8], kDigit5 - 2);
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 10], kDigit5 - 4);
    m_view->m_bSimulating = FALSE;
}

TEST_F(RelayPanelDrawing, WideGlyphsDrawTheirDotsAndCoverTheNextCell)
{
    // A user glyph is 32 bytes, two to a row, with the highest bit on the left.
    BYTE* dots = m_view->m_UserGlyphs[0];
    dots[0] = 0x80;        // row 0, leftmost
    dots[31] = 0x01;       // row 15, rightmost
    std::fill(m_view->m_UserGlyphs[5], m_view->m_UserGlyphs[5] + 32, 0xFF);
    int* cells = m_view->m_anLcdGlyph;
    // 1210 announces a wide glyph and the cell after it holds the glyph's number, here 0. That
    // number cell is covered by the picture and not drawn as a glyph of its own.
    cells[0] = 1210;
    cells[1] = 0;
    // Column 15: drawn over the edge, the next line's first cell covered.
    cells[15] = 1210;
    cells[16] = 5;
    // A number outside the table draws a blank glyph.
    cells[32] = 1210;
    cells[33] = 99;
    // The last cell of the window has no number cell to read.
    cells[63] = 1210;
    cells[64] = 5;
    Draw();
    const CRect first = Cell(0);
    // The dots start 2 pixels inside the cell, so row 0 is at +2 and the last of the 16 rows and
    // columns at 2 + 15 = 17.
    EXPECT_EQ(At(first.left + 2, first.top + 2), RGB(0, 0, 0));
    EXPECT_EQ(At(first.left + 17, first.top + 17), RGB(0, 0, 0));
    EXPECT_EQ(At(first.left + 3, first.top + 2), RGB(255, 255, 255));
    // The glyph's white box is 20 pixels square: +19 is still white and +20 is ground again.
    EXPECT_EQ(At(first.left + 19, first.top + 19), RGB(255, 255, 255));
    EXPECT_EQ(At(first.left + 20, first.top + 2), kGround);
    // All 256 dots of glyph 5 are set; the limit of 200 leaves room for some of them to be lost at
    // the edge.
    EXPECT_GT(DarkIn(CRect(Cell(15).TopLeft(), CSize(20, 20))), 200);
    EXPECT_EQ(DarkIn(CRect(Cell(32).TopLeft(), CSize(20, 20))), 0);
    // A blank glyph still paints its white box, so an unknown number is not the same as drawing
    // nothing.
    EXPECT_EQ(At(Cell(32).left + 1, Cell(32).top + 1), RGB(255, 255, 255));
    EXPECT_EQ(DarkIn(CRect(Cell(63).TopLeft(), CSize(20, 20))), 0);
    SaveTestPicture(m_image, "ladder_panel_lcd_wide_glyphs.png");
}

TEST_F(RelayPanelDrawing, EditorPowerFlowFollowsTheCellStates)
{
    int* cells = m_view->m_anLcdGlyph;
    // The two tables pair up by position: 942 becomes 292 when the contact conducts, 772 becomes
    // 943, and so on.
    const int idle[4] = {942, 772, 773, 774};
    const int conducting[4] = {292, 943, 944, 945};
    // Row 299 is the last of the buffer's 300 rows, so the loop's upper end is covered too.
    const int lastRow = 16 * 299;
    for (int k = 0; k < 4; ++k) {
        // Contact n owns the four cells from 4n on. The cells are loaded with the opposite of what
        // their state asks for, so each has to change.
        cells[k] = idle[k];                 // row 0, contact 0: conducts
        cells[4 + k] = conducting[k];       // row 0, contact 1: does not
        cells[lastRow + 8 + k] = idle[k];   // row 299, contact 2: conducts
        cells[12 + k] = conducting[k];      // the coil cell stays as it is
    }
    // A glyph outside both tables belongs to the contact's own picture and must survive, although
    // its contact conducts.
    cells[3] = kDigit5;
    m_view->m_CellState[0][0] = 1;
    m_view->m_CellState[299][2] = 1;
    m_view->m_bSimulating = TRUE;
    m_panel->BlinkLcdGlyphs();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cells[k], k == 3 ? kDigit5 : conducting[k]) << k;
        EXPECT_EQ(cells[4 + k], idle[k]) << k;
        EXPECT_EQ(cells[lastRow + 8 + k], conducting[k]) << k;
        EXPECT_EQ(cells[12 + k], conducting[k]) << k;
    }
    // Idle, every contact cell shows the wire plain.
    m_view->m_bSimulating = FALSE;
    m_panel->BlinkLcdGlyphs();
    EXPECT_EQ(cells[0], 942);
    EXPECT_EQ(cells[lastRow + 8 + 1], 772);
    EXPECT_EQ(cells[12], 292);
}

TEST_F(RelayPanelDrawing, ThePressedKeyTakesItsOwnImage)
{
    m_view->m_nHotKey = 4;
    m_image.FillSolidRect(0, 0, 1000, 700, kGround);
    m_panel->DrawStateBitmap(&m_image);
    // The layout gives the corner where the picture of key 4 is placed.
    const CPoint corner(m_view->m_aptKeyImage[4]);
    EXPECT_NE(At(corner.x + 21, corner.y + 17), kGround);
    // 42 pixels to the right is past the picture, so the drawing stays within its key.
    EXPECT_EQ(At(corner.x + 42, corner.y + 17), kGround);
    // -1 means no key. The ground is filled again, as the old picture would otherwise still be
    // there.
    m_view->m_nHotKey = -1;
    m_image.FillSolidRect(0, 0, 1000, 700, kGround);
    m_panel->DrawStateBitmap(&m_image);
    EXPECT_EQ(At(corner.x + 21, corner.y + 17), kGround);
}

// Every model's pictures, idle and running, at half size on one sheet, for
// a person to look at.
TEST_F(RelayPanelDrawing, EveryModelsPictureOnOneSheet)
{
    const CSize cell(300, 205);
    const int columns = 8;
    // 8 by 8 places hold the 62 pictures, idle and running for each of 31 models.
    CImageDC sheet(columns * cell.cx, 8 * cell.cy);
    sheet.FillSolidRect(0, 0, sheet.GetWidth(), sheet.GetHeight(), RGB(255, 255, 255));
    int drawn = 0;
    for (const auto& model : LadderPanelPicture::kModelPictures)
        for (int id : {model.idle, model.running}) {
            CBitmap picture;
            ASSERT_TRUE(m_view->LoadViewBitmap(picture, UINT(id))) << id;
            CDC source;
            source.CreateCompatibleDC(&sheet);
            CBitmap* old = source.SelectObject(&picture);
            // The sheet fills row by row: picture 9 goes to column 1 of row 1, at (300, 205).
            const CPoint at(cell.cx * (drawn % columns), cell.cy * (drawn / columns));
            sheet.StretchBlt(at.x, at.y, picture.GetWidth() / 2, picture.GetHeight() / 2, &source, 0, 0,
                             picture.GetWidth(), picture.GetHeight(), SRCCOPY);
            // The bitmap is taken out of the DC before both go out of scope at the end of the
            // round.
            source.SelectObject(old);
            ++drawn;
        }
    EXPECT_EQ(drawn, 62);
    SaveTestPicture(sheet, "ladder_panel_every_model.png");
}

// The whole panel as the view paints it, the LCD over the picture.
TEST_F(RelayPanelDrawing, ThePanelOverItsPicture)
{
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 1;
    m_view->m_nPanelEdit = 0;
    m_view->m_nLcdCursor = 5;
    m_view->m_nCursorGlyph = kDigit5;
    m_view->m_bBlinkPhase = 1;
    int* cells = m_view->m_anLcdGlyph;
    const int program[16] = {296, 942, 942, 772, 942, 942, 942, 942, 942, 942, 942, 942, 771, 296, 300, 301};
    std::copy(std::begin(program), std::end(program), cells);
    const struct {
        int model;
        BOOL running;
        const char* picture;
    } cases[] = {{8, TRUE, "ladder_panel_model8_running.png"},
                 {16, TRUE, "ladder_panel_model16_running.png"},
                 {2, FALSE, "ladder_panel_model2_idle.png"}};
    for (const auto& c : cases) {
        // The layout moves the LCD with the model, so the cursor's cell is looked up after it and
        // not once for all cases.
        LayOut(c.model, c.running);
        m_view->m_nHotKey = 3;
        m_view->m_bKeyHeld = 1;
        PaintNow();
        // The pixels come from the window's own surface and not from m_image, so this covers the
        // complete paint path.
        cairo_surface_t* surface = m_backend.GetSurface(m_view);
        ASSERT_EQ(cairo_surface_write_to_png(surface, TestPicturePath(c.picture).c_str()), CAIRO_STATUS_SUCCESS);
        // The cursor's bar lies in its cell, over the LCD window.
        const CRect cursor = Cell(5);
        EXPECT_EQ(Pixel(cursor.left + 4, cursor.top + 8), RGB(0, 0, 0)) << c.model;
    }
    m_view->m_bSimulating = FALSE;
}

} // namespace
