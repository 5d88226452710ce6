// What the analog, 1 kHz and split-point blocks show: the value below the
// symbol on screen and on paper, the V value kept by the screen drawing, the
// 1 kHz input's third text, and the small split-point symbol. One test leaves
// a picture of every block kind built here for a person to look at.
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CHSInput.h"
#include "blocks/CSplitBlock.h"
#include "blocks/CV.h"
#include "blockstudio/BlockDrawingFixture.h"

#include "gdi/CFont.h"
#include "gdi/CImageDC.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMarkRed = RGB(250, 0, 0);
const int kWidth = 400;
const int kHeight = 240;
const int kBlockX = 100;
const int kBlockY = 80;

bool Blank(const CDC& dc, const CRect& area)
{
    const CImageDC white(area.right, area.bottom);
    return SamePixels(dc, white, area);
}

// A blue text as a block shows it below its symbol.
void DrawReferenceText(CDC* dc, const char* text, int x, int y, float zoom)
{
    CFont font;
    font.CreatePointFont(int(zoom * 100.0f), "Courier New", dc);
    dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 250));
    CRect rect(x, y, x, y);
    dc->DrawText(text, &rect, DT_CALCRECT | DT_LEFT | DT_TOP);
    dc->DrawText(text, &rect, DT_LEFT | DT_TOP);
}

class AnalogDrawing : public BlockDrawingFixture {
protected:
    template <class Block>
    std::unique_ptr<Block> Place(const char* name)
    {
        auto block = std::make_unique<Block>();
        block->m_strName = name;
        block->m_nX = kBlockX;
        block->m_nY = kBlockY;
        return block;
    }

    // The area below the symbol shows exactly `text` (and nothing else is
    // drawn there), on screen or on paper.
    void ExpectTextBelow(CItemBase& block, const char* text, bool onPaper, float zoom = 1.0f)
    {
        CImageDC dc(kWidth, kHeight), reference(kWidth, kHeight);
        if (onPaper)
            block.Print(&dc, 0, 0, 0, 0, zoom, m_view);
        else
            block.Draw(&dc, 0, 0, 0, 0, zoom, m_view);
        const int top = int(zoom * (kBlockY + 60));
        DrawReferenceText(&reference, text, int(zoom * kBlockX), top, zoom);
        EXPECT_TRUE(SamePixels(dc, reference, CRect(0, top, kWidth, kHeight)))
            << (onPaper ? "paper" : "screen") << " should show " << text;
    }
};

TEST_F(AnalogDrawing, AnalogInputShowsTheViewValueOnScreenAndItsOwnOnPaper)
{
    auto fresh = Place<CAinput>("Ai01");
    ExpectTextBelow(*fresh, "value:0.00", false);

    m_view.m_fAnalogIn[0] = 5.0f;
    m_view.m_fAnalogIn[2] = 9.99f;
    auto first = Place<CAinput>("Ai01");
    first->m_fValue = 2.5f;
    ExpectTextBelow(*first, "value:5.00", false);
    ExpectTextBelow(*first, "value:2.50", true);
    ExpectTextBelow(*Place<CAinput>("Ai03"), "value:9.99", false);
}

TEST_F(AnalogDrawing, AtAndAqShowTheirTableEntries)
{
    m_view.m_nAtValue[2] = 253;
    auto at = Place<CAT>("AT03");
    ExpectTextBelow(*at, "value:25.3", false);
    ExpectTextBelow(*at, "value:25.3", true);

    // Wider than the field width of 4.
    m_view.m_nAqValue[0] = 1000;
    auto aq = Place<CAQ>("AQ01");
    ExpectTextBelow(*aq, "value:10.00", false);
    ExpectTextBelow(*aq, "value:10.00", true);
}

TEST_F(AnalogDrawing, VIsGainTimesInputPlusOffsetKeptOnlyByTheScreen)
{
    m_view.m_nAnalogGain[1] = 100;
    m_view.m_fAnalogIn[1] = 5.0f;
    m_view.m_nAnalogOffset[1] = -20;

    auto printed = Place<CV>("V02");
    ExpectTextBelow(*printed, "value:480.00", true);
    EXPECT_EQ(printed->m_fValue, 0.0f);

    auto drawn = Place<CV>("V02");
    ExpectTextBelow(*drawn, "value:480.00", false);
    EXPECT_EQ(drawn->m_fValue, 480.0f);
}

TEST_F(AnalogDrawing, ANameWithoutAValidNumberShowsZero)
{
    // Every channel set, so a value from any table entry would show.
    for (int i = 0; i < CTamblePCView::kAnalogChannels; ++i) {
        m_view.m_nAnalogGain[i] = 3;
        m_view.m_nAnalogOffset[i] = 7;
        m_view.m_fAnalogIn[i] = 1.0f;
        m_view.m_nAtValue[i] = 11;
        m_view.m_nAqValue[i] = 22;
    }
    for (const char* name : {"V", "Vx1", "V00", "V09", "V99"}) {
        SCOPED_TRACE(name);
        auto v = Place<CV>(name);
        ExpectTextBelow(*v, "value:0.00", false);
        EXPECT_EQ(v->m_fValue, 0.0f);
    }
    ExpectTextBelow(*Place<CAinput>("Ai"), "value:0.00", false);
    ExpectTextBelow(*Place<CAT>("ATxx"), "value: 0.0", false);   // padded to the field width
    ExpectTextBelow(*Place<CAQ>("AQ10"), "value:0.00", false);
}

TEST_F(AnalogDrawing, OneKilohertzInputRewritesItsThirdText)
{
    auto hs = Place<CHSInput>("HS-I01");
    hs->m_nFrequency = 1000;
    hs->m_strExtra = "old summary";
    ExpectTextBelow(*hs, "Value:1000", false);
    EXPECT_EQ(hs->m_strExtra, "Value:1000\n");

    hs->m_nFrequency = 7;
    hs->m_strExtra.Empty();
    ExpectTextBelow(*hs, "Value:7", true);
    EXPECT_EQ(hs->m_strExtra, "Value:7\n");
}

TEST_F(AnalogDrawing, FontAndSymbolFollowTheZoom)
{
    m_view.m_fAnalogIn[0] = 1.25f;
    auto ai = Place<CAinput>("Ai01");
    ExpectTextBelow(*ai, "value:1.25", false, 0.8f);

    // At zoom 0.8 the symbol is 48 pixels square.
    CImageDC dc(kWidth, kHeight);
    ai->Draw(&dc, 0, 0, 0, 0, 0.8f, m_view);
    const CRect square(80, 64, 128, 112);
    CImageDC reference(kWidth, kHeight);
    DrawBitmapReference(&reference, 206, square);
    EXPECT_TRUE(SamePixels(dc, reference, square));
}

// ---- Symbols by state ---------------------------------------------------------

struct StateCase {
    int value, simShow, monitorShow;
    UINT atId, aqId, splitFirstId, splitSecondId;
};

// These blocks show an active picture whenever their value is nonzero: the
// simulation one while simulating, the monitoring one otherwise.
const StateCase kStateCases[] = {
    {0, 1, 1, 3012, 3010, 574, 575},
    {1, 1, 0, 3036, 3034, 548, 549},
    {1, 0, 1, 3035, 3033, 623, 624},
    {1, 0, 0, 3035, 3033, 623, 624},
};

TEST_F(AnalogDrawing, SymbolsFollowTheState)
{
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " sim " << c.simShow
                                        << " monitor " << c.monitorShow);
        auto at = Place<CAT>("AT01");
        auto aq = Place<CAQ>("AQ01");
        auto first = Place<CSplitBlock>("1001");
        auto second = Place<CSplitBlock>("1002");
        second->m_nKind = 1;
        const struct {
            CItemBase* block;
            UINT id;
            CRect symbol;
            int bitmapHeight;
        } blocks[] = {
            {at.get(), c.atId, CRect(100, 80, 160, 140), 48},
            {aq.get(), c.aqId, CRect(100, 80, 160, 140), 48},
            {first.get(), c.splitFirstId, CRect(100, 80, 148, 104), 24},
            {second.get(), c.splitSecondId, CRect(100, 80, 148, 104), 24},
        };
        for (const auto& b : blocks) {
            b.block->m_nValue = c.value;
            b.block->m_bSimShow = c.simShow;
            b.block->m_bMonitorShow = c.monitorShow;
            CImageDC screen(kWidth, kHeight), paper(kWidth, kHeight), reference(kWidth, kHeight);
            b.block->Draw(&screen, 0, 0, 0, 0, 1.0f, m_view);
            b.block->Print(&paper, 0, 0, 0, 0, 1.0f, m_view);
            DrawBitmapReference(&reference, b.id, b.symbol, 48, b.bitmapHeight);
            EXPECT_TRUE(SamePixels(screen, reference, b.symbol)) << b.id;
            EXPECT_TRUE(SamePixels(paper, reference, b.symbol)) << b.id;
        }
    }
}

// ---- Split points -----------------------------------------------------------

TEST_F(AnalogDrawing, SplitPointIsSmallAndShowsOnlyItsLabel)
{
    for (const bool onPaper : {false, true}) {
        SCOPED_TRACE(onPaper ? "paper" : "screen");
        auto split = Place<CSplitBlock>("1001");
        split->m_bSelected = 1;
        CImageDC dc(kWidth, kHeight);
        if (onPaper)
            split->Print(&dc, 0, 0, 0, 0, 2.0f, m_view);
        else
            split->Draw(&dc, 0, 0, 0, 0, 2.0f, m_view);

        // Symbol 48 x 24 units with red marks on its corners; the name is not
        // shown and nothing stands below the symbol.
        for (const int x : {100, 148}) {
            for (const int y : {80, 104})
                EXPECT_EQ(dc.GetPixel(2 * x, 2 * y), kMarkRed) << x << "," << y;
        }
        EXPECT_EQ(dc.GetPixel(2 * 160, 2 * 80), kWhite);   // where a 60-unit mark would be
        EXPECT_TRUE(Blank(dc, CRect(0, 0, kWidth, 2 * 80 - 8)));
        EXPECT_TRUE(Blank(dc, CRect(0, 2 * 104 + 8, kWidth, kHeight)));

        // A label stands right above the symbol, centred over its 48 units.
        split->m_strLabel = "L1";
        split->m_bSelected = 0;
        CImageDC labelled(kWidth, kHeight);
        split->Draw(&labelled, 0, 0, 0, 0, 1.0f, m_view);
        CImageDC reference(kWidth, kHeight);
        CFont font;
        font.CreatePointFont(100, "Courier New", &reference);
        reference.SelectObject(&font);
        reference.SetBkMode(TRANSPARENT);
        reference.TextOut(100 + (48 - 16) / 2, 80 - 16, "L1");
        EXPECT_TRUE(SamePixels(labelled, reference, CRect(0, 0, kWidth, 80)));
    }
}

TEST_F(AnalogDrawing, ASplitPointOfAnotherKindDrawsNoSymbol)
{
    auto split = Place<CSplitBlock>("1001");
    split->m_nKind = 2;
    CImageDC dc(kWidth, kHeight);
    split->Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    split->Print(&dc, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_TRUE(Blank(dc, CRect(0, 0, kWidth, kHeight)));
}

}  // namespace
