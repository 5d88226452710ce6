// Panel mode's painting with coloured stand-ins of every bitmap (each id
// its own colour, each at its real size): which picture lands where, by
// model and run state and display, the terminals by state, the pressed key,
// the analog read-outs, the live LCD pages and the one copy to the window.
#include "LadderWindowFixture.h"

#include "support/TestPictures.h"

#include "hmi/LcdGlyphConversions.h"
#include "PaintColours.h"

#include <map>
#include <vector>

namespace {

COLORREF ColourOf(UINT id)
{
    return RGB((id * 37) % 200, (id * 11) % 200, (id * 5) % 200);
}

class StandInBitmaps : public CLadderBitmapSource {
public:
    StandInBitmaps()
    {
        const std::pair<std::vector<UINT>, CSize> sizes[] = {
            {{850, 853, 854, 842, 892}, {263, 377}},
            {{851, 852, 855, 843, 893}, {398, 377}},
            {{858}, {449, 377}},
            {{859}, {590, 400}},
            {{902}, {258, 155}},
            {{913, 914}, {15, 15}},
            {{915}, {70, 55}},
            {{916}, {158, 55}},
            {{917}, {246, 55}},
            {{918, 919, 920}, {91, 43}},
            {{909, 910}, {16, 31}},
            {{911, 912}, {19, 19}},
            {{903, 906, 908}, {23, 15}},
            {{514}, {8, 2}},
            {{279, 293, 295, 300, 301}, {10, 16}},
        };
        for (const auto& [ids, size] : sizes)
            for (UINT id : ids)
                m_sizes[id] = size;
    }
    BOOL LoadViewBitmap(CBitmap& bitmap, UINT id) const override
    {
        const auto found = m_sizes.find(id);
        if (found == m_sizes.end())
            return FALSE;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        bitmap.DeleteObject();
        bitmap.CreateCompatibleBitmap(&dc, found->second.cx, found->second.cy);
        CBitmap* old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, found->second.cx, found->second.cy, ColourOf(id));
        dc.SelectObject(old);
        return TRUE;
    }

private:
    std::map<UINT, CSize> m_sizes;
};

// Keeps the calls of the page builders, in order ("PanelRenderScreen 24").
struct RecordingPanel : CLadderPanelStandIn {
    void ShowStatusScreen() override { m_Calls.push_back("ShowStatusScreen"); }
    void PanelRenderScreen(int screen) override
    {
        CString call;
        call.Format("PanelRenderScreen %d", screen);
        m_Calls.push_back(call);
    }
    void BuildBlockParamPage(char prefix, char letter, int number) override
    {
        CString call;
        call.Format("BuildBlockParamPage %c%c %d", prefix, letter, number);
        m_Calls.push_back(call);
    }
    std::vector<CString> m_Calls;
};

class PanelScreen : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        m_backend.SetScreenSize(1024, 768);
        OpenWindow(1024, 700);
        m_view->SetBitmapSource(std::make_unique<StandInBitmaps>());
        auto panel = std::make_unique<RecordingPanel>();
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
        m_view->m_ScreenSize = CSize(1020, 612);
        m_view->m_bPanelMode = TRUE;
    }
    void TearDown() override
    {
        m_backend.SetScreenSize(1024, 768);
        LadderWindowFixture::TearDown();
    }
    void Show(int modelCode, BOOL running)
    {
        m_doc->m_nModelCode = modelCode;
        m_view->m_bSimulating = running;
        m_panel->m_Calls.clear();
        PaintNow();
    }
    // The stand-in of the id fills the rectangle at that top-left corner.
    void ExpectPart(UINT id, int x, int y, CSize size) const
    {
        EXPECT_EQ(Pixel(x, y), ColourOf(id)) << id << " at " << x << ", " << y;
        EXPECT_EQ(Pixel(x + size.cx - 1, y + size.cy - 1), ColourOf(id)) << id;
        EXPECT_NE(Pixel(x - 1, y - 1), ColourOf(id)) << id;
    }
    std::vector<CString> Calls() const { return m_panel->m_Calls; }

    RecordingPanel* m_panel = nullptr;
};

TEST_F(PanelScreen, ThePictureFollowsTheModelAndTheRunState)
{
    const struct {
        int modelCode;
        BOOL running;
        UINT picture;
        int x, y;
        CSize size;
    } cases[] = {
        {7, FALSE, 850, 378, 117, {263, 377}}, {7, TRUE, 851, 311, 117, {398, 377}},
        {8, FALSE, 853, 378, 117, {263, 377}}, {8, TRUE, 852, 311, 117, {398, 377}},
        {10, FALSE, 854, 378, 117, {263, 377}}, {10, TRUE, 855, 311, 117, {398, 377}},
        {16, FALSE, 858, 285, 117, {449, 377}}, {16, TRUE, 859, 285, 106, {590, 400}},
    };
    for (const auto& c : cases) {
        Show(c.modelCode, c.running);
        ExpectPart(c.picture, c.x, c.y, c.size);
    }
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-panel-running.png")));
    // A model without a picture leaves the place white.
    Show(5, TRUE);
    EXPECT_EQ(Pixel(500, 300), kWhite);
}

TEST_F(PanelScreen, AnEightHundredPixelDisplayMovesTheRunningPictureUp)
{
    m_backend.SetScreenSize(800, 600);
    m_view->m_ScreenSize = CSize(795, 445);
    Show(7, TRUE);
    ExpectPart(851, 198, 2, {398, 377});
    Show(16, TRUE);
    ExpectPart(859, 172, 7, {590, 400});
}

TEST_F(PanelScreen, TheExtensionPictureAndItsIndicator)
{
    Show(2, FALSE);   // (378, 117)
    ExpectPart(902, 378 - 136, 117 + 86, {258, 155});
    ExpectPart(913, 378 + 177, 117 + 152, {15, 15});
    m_view->m_bBlinkPhase = 1;
    Show(2, TRUE);    // (311, 117)
    ExpectPart(902, 311 - 136, 117 + 95, {258, 155});
    ExpectPart(914, 311 + 177, 117 + 161, {15, 15});
    m_view->m_bBlinkPhase = 0;
    Show(2, TRUE);
    ExpectPart(913, 311 + 177, 117 + 161, {15, 15});
}

TEST_F(PanelScreen, TerminalsShowTheirStatesWhileRunning)
{
    // The strip's place: x = (1020 - 583) / 2, y below the picture.
    const int x = 218;
    const int y = 117 + 377 + 10;
    for (int i = 0; i < 8; ++i) {
        m_view->m_InputRects.push_back(RECT{20 + 20 * i, 20, 36 + 20 * i, 51});
        m_view->m_IState[i] = i % 2;
    }
    m_view->m_IState[8] = 1;
    m_view->m_IState[9] = 0;
    m_view->m_OutputRects.push_back(RECT{20, 60, 39, 79});
    m_view->m_QState[0] = 1;
    for (int i = 0; i < 12; ++i) {
        m_view->m_ExpInputRects.push_back(RECT{20 + 20 * i, 100, 36 + 20 * i, 131});
        m_view->m_ExpOutputRects.push_back(RECT{20 + 20 * i, 140, 39 + 20 * i, 159});
    }
    m_view->m_XState[1] = 1;
    m_view->m_YState[0] = 1;
    m_view->m_nExpansionModules = 2;
    Show(7, TRUE);
    ExpectPart(916, x, y, {158, 55});
    ExpectPart(918, x + 282, y, {91, 43});
    ExpectPart(919, x + 396, y, {91, 43});
    for (int i = 0; i < 8; ++i)
        ExpectPart(i % 2 ? 910 : 909, 20 + 20 * i, 20, {16, 31});
    ExpectPart(912, 20, 60, {19, 19});
    ExpectPart(909, 20, 100, {16, 31});
    ExpectPart(910, 40, 100, {16, 31});
    ExpectPart(912, 20, 140, {19, 19});
    // Two modules have 8 expansion terminals of each kind.
    EXPECT_EQ(Pixel(20 + 20 * 7, 100), ColourOf(909));
    EXPECT_EQ(Pixel(20 + 20 * 8, 100), kWhite);

    // Models 72 and 74 show inputs 9 and 10 on the seventh and eighth terminals.
    Show(72, TRUE);
    ExpectPart(910, 20 + 20 * 6, 20, {16, 31});
    ExpectPart(909, 20 + 20 * 7, 20, {16, 31});

    // No modules: no strip and no expansion terminals; editing: no terminals.
    m_view->m_nExpansionModules = 0;
    Show(7, TRUE);
    EXPECT_EQ(Pixel(x + 1, y + 1), kWhite);
    EXPECT_EQ(Pixel(20, 100), kWhite);
    m_view->m_nExpansionModules = 3;
    Show(7, FALSE);
    EXPECT_EQ(Pixel(x + 1, y + 1), kWhite);
    EXPECT_EQ(Pixel(20, 20), kWhite);
}

TEST_F(PanelScreen, TheHeldAnalogButtonTakesItsImageByItsKind)
{
    for (auto [spin, image] : {std::pair{0, 903u}, {1, 908u}, {2, 906u}, {5, 906u}}) {
        m_view->m_nPressedSpin = spin;
        m_view->m_arcAnalogSpin[spin] = RECT{40 + 30 * spin, 30, 62 + 30 * spin, 44};
        Show(7, TRUE);
        ExpectPart(image, 40 + 30 * spin, 30, {23, 15});
    }
    // Editing shows no held button.
    Show(7, FALSE);
    EXPECT_EQ(Pixel(40 + 30 * 5, 30), kWhite);
}

TEST_F(PanelScreen, AnalogReadoutsShowTheirDigitsAndTheDigitBeingSet)
{
    // The digit rectangles lie on the running picture, as on the relay's
    // front, where the digits show white.
    const int left = 330;
    const int top = 150;
    for (int k = 0; k < 16; ++k)
        m_view->m_arcAnalogDigits[k] = RECT{left + 12 * k, top, left + 10 + 12 * k, top + 10};
    // A digit shown marks its rectangle on the picture (its white blended
    // into the picture's colour at the edges).
    const auto digitShown = [this](int k) {
        const RECT& place = m_view->m_arcAnalogDigits[k];
        const COLORREF ground = Pixel(place.left - 1, place.top - 1);
        if (ground == kWhite)
            return false;
        // A point sits on the font's baseline, at the cell's lower edge.
        for (int y = place.top; y <= place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                if (Pixel(x, y) != ground)
                    return true;
        return false;
    };
    m_view->m_afAnalogInput[0] = 5.0f;
    m_view->m_afAnalogInput[1] = 6.0f;
    m_view->m_anAnalogStep[0] = 2;
    Show(7, TRUE);
    const int expected[4] = {CharToGlyph('5'), CharToGlyph('.'), CharToGlyph('0'), CharToGlyph('0')};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(m_view->m_anAnalogGlyph[j], expected[j]) << j;
        EXPECT_TRUE(digitShown(j)) << j;
    }
    // The underline of the digit being set, below its rectangle.
    ExpectPart(514, left + 12 * 2, top + 11, {10, 2});
    // A small panel shows two inputs; the third rectangle stays empty.
    EXPECT_FALSE(digitShown(8));

    const struct {
        int modelCode;
        bool thirdShown;
        bool firstShown;
    } cases[] = {{16, true, true}, {72, false, false}};
    for (const auto& c : cases) {
        Show(c.modelCode, TRUE);
        EXPECT_EQ(digitShown(8), c.thirdShown) << c.modelCode;
        EXPECT_EQ(digitShown(0), c.firstShown) << c.modelCode;
    }
}

TEST_F(PanelScreen, RunningRebuildsTheElementPageAndTheStatusScreen)
{
    const auto put = [this](int cell, char c) { m_view->m_anLcdGlyph[cell] = CharToGlyph(c); };
    // An element page looked at: its name in cells 44 to 47; the cursor's
    // glyph comes back.
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 2;
    m_view->m_nPanelEdit = 3;
    put(44, 'A');
    put(45, 'S');
    put(46, '0');
    put(47, '3');
    m_view->m_nLcdCursor = 20;
    m_view->m_anLcdGlyph[20] = 506;
    m_view->m_nCursorGlyph = 300;
    Show(7, TRUE);
    EXPECT_EQ(Calls(), std::vector<CString>{"BuildBlockParamPage AS 3"});
    EXPECT_EQ(m_view->m_anLcdGlyph[20], 300);
    EXPECT_EQ(m_view->m_nCursorGlyph, 300);

    // A picked field blinks its mark; ramp and PID pages have their screens.
    m_view->m_bFieldSelect = 1;
    m_view->m_anLcdGlyph[63] = 296;
    put(45, 'R');
    Show(7, TRUE);
    EXPECT_EQ(m_view->m_anLcdGlyph[63], 297);
    EXPECT_EQ(Calls(), std::vector<CString>{"PanelRenderScreen 24"});
    put(45, 'I');
    Show(7, TRUE);
    EXPECT_EQ(m_view->m_anLcdGlyph[63], 296);
    EXPECT_EQ(Calls(), std::vector<CString>{"PanelRenderScreen 22"});

    // The program editor's register page names its register in cells 34, 35.
    m_view->m_bFieldSelect = 0;
    m_view->m_nPanelPage = 1;
    m_view->m_nPanelEdit = 3;
    m_view->m_anLcdGlyph[44] = m_view->m_anLcdGlyph[45] = 279;
    put(34, '1');
    put(35, 'A');
    Show(7, TRUE);
    EXPECT_EQ(Calls(), std::vector<CString>{"BuildBlockParamPage DR 26"});
    // Digits that are not hexadecimal build no page.
    put(35, 'G');
    Show(7, TRUE);
    EXPECT_TRUE(Calls().empty());

    // The status screen while no HMI screen is shown, every status page.
    m_view->m_nPanelMode = 1;
    for (auto [page, rebuilt] : {std::pair{0, true}, {8, true}, {13, true}, {14, false}}) {
        m_view->m_nStatusPage = page;
        Show(7, TRUE);
        EXPECT_EQ(Calls() == std::vector<CString>{"ShowStatusScreen"}, rebuilt) << page;
    }
    m_view->m_nStatusPage = 0;
    m_view->m_nActiveHmiCount = 1;
    Show(7, TRUE);
    EXPECT_TRUE(Calls().empty());
    // Editing rebuilds nothing.
    m_view->m_nActiveHmiCount = 0;
    Show(7, FALSE);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PanelScreen, TheStatusStrip)
{
    Show(7, FALSE);
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-panel-editing.png")));
    const int x0 = m_view->GridOriginX();
    EXPECT_GT(CountNear(CRect(x0 + 550, 0, x0 + 600, 16), RGB(0, 0, 255), 100), 0);
    EXPECT_GT(CountNear(CRect(x0 + 605, 0, x0 + 680, 16), RGB(0, 0, 255), 100), 0);
}

TEST_F(PanelScreen, APaintReachesTheWindowInOneTransfer)
{
    m_doc->m_nModelCode = 7;
    m_backend.CountDrawing(m_view);
    PaintNow();
    const CHeadlessBackend::DrawingCounts counts = m_backend.GetDrawingCounts(m_view);
    EXPECT_EQ(counts.paints + counts.fills, 1);
    EXPECT_EQ(counts.strokes, 0);
    EXPECT_EQ(counts.glyphs, 0);
}

} // namespace
