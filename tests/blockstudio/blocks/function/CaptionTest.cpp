// Captions of hovered pins and blocks: what they say, and where the green
// box lands.
#include "ArithTestSupport.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "blocks/PinCaptions.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"
#include "gdi/CImageDC.h"

#include <optional>

namespace {

// One row of the input caption table: type code, mode and pin ordinal k go in, and the caption
// string with the suffix appended must come out. With id 0 and an empty suffix the row expects no
// caption.
struct CaptionCase {
    int type;
    int mode;
    int k;
    UINT id;              // 0: the suffix alone
    const char* suffix;
};

// The label of pin k is k as text; "own label" rows show it.
const CaptionCase kInputCaptions[] = {
    {BlockType::And, 0, 2, 0, "2"},                        // AND: the pin's own label
    {BlockType::TruthTable, 0, 4, 0, "4"},                 // BL likewise
    {BlockType::Output, 0, 1, 0, "1"},
    {BlockType::Hmi, 0, 1, IDS_PIN_ENABLE, ""},            // HMI, link, clock, MU: enable
    {BlockType::DataLink, 0, 3, IDS_PIN_ENABLE, ""},
    {BlockType::Rtc, 0, 1, IDS_PIN_ENABLE, ""},
    {BlockType::Modbus, 0, 2, IDS_PIN_ENABLE, ""},
    {BlockType::Pwm, 0, 1, IDS_PIN_ENABLE, ""},            // PWM
    {BlockType::Pwm, 0, 3, IDS_PIN_PWM_SELECT, "2"},
    {BlockType::Pwm, 0, 5, 0, ""},
    {BlockType::Shift, 0, 2, IDS_PIN_SHIFT_DATA, ""},      // shift register
    {BlockType::Shift, 0, 3, 0, ""},
    {BlockType::RSTrigger, 0, 1, IDS_PIN_SET, ""},         // RS trigger
    {BlockType::RSTrigger, 0, 2, IDS_PIN_RESET, ""},
    {BlockType::Timer, 0, 1, IDS_PIN_ENABLE, ""},          // timer by stored mode
    {BlockType::Timer, 7, 3, IDS_PIN_PARAMETER, ""},
    {BlockType::Timer, 6, 1, IDS_PIN_TRIGGER, ""},
    {BlockType::Timer, 6, 2, IDS_PIN_PARAMETER, "1"},
    {BlockType::Timer, 6, 3, IDS_PIN_PARAMETER, "2"},
    {BlockType::Timer, 1, 2, IDS_PIN_RST, ""},
    {BlockType::Timer, 5, 3, IDS_PIN_PARAMETER, ""},
    {BlockType::Timer, 1, 4, 0, ""},
    {BlockType::Counter, 0, 1, IDS_PIN_COUNT, ""},         // counter by stored mode
    {BlockType::Counter, 5, 2, IDS_PIN_DIRECTION, ""},
    {BlockType::Counter, 3, 3, IDS_PIN_RST, ""},
    {BlockType::Counter, 4, 4, IDS_PIN_PARAMETER, ""},
    {BlockType::Counter, 6, 2, IDS_PIN_ENABLE, ""},
    {BlockType::Counter, 7, 3, 0, "T"},
    {BlockType::Counter, 7, 4, IDS_PIN_UPPER, ""},
    {BlockType::Counter, 7, 5, IDS_PIN_LOWER, ""},
    {BlockType::Counter, 7, 0, IDS_PIN_LOWER, ""},
    {BlockType::Counter, 8, 1, IDS_PIN_ENABLE, ""},
    {BlockType::Counter, 8, 3, 0, " "},
    {BlockType::Counter, 8, 5, 0, ""},
    {BlockType::AnalogCompare, 0, 2, 0, "Ax"},             // analog comparator
    {BlockType::AnalogCompare, 5, 3, 0, "Ay"},
    {BlockType::AnalogCompare, 2, 3, 0, "Ay"},
    {BlockType::AnalogCompare, 3, 3, IDS_PIN_PARAMETER, ""},
    {BlockType::AnalogCompare, 7, 3, IDS_PIN_PARAMETER, ""},
    {BlockType::DataRegister, 0, 1, IDS_PIN_ENABLE, ""},   // data register
    {BlockType::DataRegister, 0, 2, IDS_PIN_PARAMETER, ""},
    {BlockType::AddSubtract, 0, 2, 0, "V1"},               // AS and MD
    {BlockType::MulDiv, 0, 4, 0, "V3"},
    {BlockType::MulDiv, 0, 5, 0, ""},
    {BlockType::Pid, 0, 1, IDS_PIN_ENABLE, ""},            // PID
    {BlockType::Pid, 0, 3, IDS_PIN_PV, ""},
    {BlockType::Pid, 0, 7, IDS_PIN_TD, ""},
    {BlockType::Pid, 0, 8, 0, ""},
    {BlockType::Multiplexer, 0, 3, 0, "S2"},               // MX
    {BlockType::Multiplexer, 0, 7, 0, "V4"},
    {BlockType::Ramp, 1, 2, IDS_PIN_AR_SELECT, ""},        // AR, mode 1
    {BlockType::Ramp, 1, 3, IDS_PIN_STOP, ""},
    {BlockType::Ramp, 1, 5, IDS_PIN_LEVEL, "2"},
    {BlockType::Ramp, 1, 9, IDS_PIN_GAIN, ""},
    {BlockType::Ramp, 1, 10, IDS_PIN_OFFSET, ""},
    {BlockType::Ramp, 2, 3, IDS_PIN_AR_SELECT, "2"},       // AR, any other mode
    {BlockType::Ramp, 2, 4, IDS_PIN_LEVEL, "0"},
    {BlockType::Ramp, 2, 8, IDS_PIN_MAX, ""},
    {BlockType::Ramp, 2, 9, 0, "Ta"},
    {BlockType::Ramp, 2, 10, 0, ""},
    {BlockType::Input, 0, 1, 0, ""},                       // blocks without a row
    {BlockType::SplitPoint, 0, 1, 0, ""},
    {99, 0, 1, 0, ""},
};

// Id 0 is never looked up; it stands for an empty string. The PWM row with pin 3, for example,
// expects the select caption followed by "2", while the AS row with pin 2 expects just "V1".
CString Expected(const CaptionCase& c)
{
    return (c.id != 0 ? LoadCaption(c.id) : CString()) + c.suffix;
}

// The smallest rectangle holding every pixel of the colour, if any.
std::optional<CRect> ColourBounds(const CImageDC& dc, COLORREF colour)
{
    // Stays empty when no pixel matches, which is how the tests tell "no box" from a box. Right
    // and bottom are exclusive: a single pixel at (5, 7) gives (5, 7, 6, 8), with width 1.
    std::optional<CRect> bounds;
    for (int y = 0; y < dc.GetHeight(); ++y) {
        for (int x = 0; x < dc.GetWidth(); ++x) {
            if (dc.GetPixel(x, y) != colour)
                continue;
            // The first match seeds the rectangle, and each later one can only widen it. Without
            // the seed there would be no bounds to take the minimum and maximum with.
            if (!bounds)
                bounds = CRect(x, y, x + 1, y + 1);
            bounds->left = std::min(bounds->left, LONG(x));
            bounds->top = std::min(bounds->top, LONG(y));
            bounds->right = std::max(bounds->right, LONG(x + 1));
            bounds->bottom = std::max(bounds->bottom, LONG(y + 1));
        }
    }
    return bounds;
}

// Tells that nothing at all was drawn, borders and text included. This is stricter than finding no
// green, and it relies on a new canvas being white.
bool AllWhite(const CImageDC& dc)
{
    for (int y = 0; y < dc.GetHeight(); ++y)
        for (int x = 0; x < dc.GetWidth(); ++x)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255))
                return false;
    return true;
}

// ColourBounds compares for equality, so this must be exactly the fill colour of the caption box;
// a slightly different shade would read as no box.
const COLORREF kGreen = RGB(0, 200, 0);

} // namespace

using Captions = BlockDrawingFixture;

// Feeds every row to GetInputPinCaption together with a label made from the pin number. Types that
// show the pin's own label therefore return that number, and a caption that ignores the label can
// be told apart from one that uses it. Code 99, which has no caption rule, must give an empty
// text.
TEST_F(Captions, InputPinCaptionsByTypeModeAndOrdinal)
{
    for (const CaptionCase& c : kInputCaptions) {
        CString label;
        label.Format("%d", c.k);
        EXPECT_EQ(GetInputPinCaption(c.type, c.mode, c.k, label), Expected(c))
            << "type " << c.type << " mode " << c.mode << " pin " << c.k;
    }
}

// The table test loads its expected text through LoadCaption too, so an empty resource would match
// itself there unnoticed. This loop closes that gap. It walks the ids as numbers, both ends
// included, so the pin caption ids have to stay consecutive.
TEST_F(Captions, EveryCaptionStringHasAText)
{
    for (UINT id = IDS_PIN_SET; id <= IDS_PIN_STOP; ++id)
        EXPECT_FALSE(LoadCaption(id).IsEmpty()) << id;
}

// Starting from the case that gives a name (type 20, mode 6, output 1 or 2), the last three checks
// change one argument at a time: the output ordinal, the mode and the type. Each change alone must
// empty the caption.
TEST(OutputCaptions, OnlyTheTwoTimeFlashTimerNamesItsOutputs)
{
    EXPECT_EQ(GetOutputPinCaption(20, 6, 1), "On Time");
    EXPECT_EQ(GetOutputPinCaption(20, 6, 2), "Off Time");
    EXPECT_EQ(GetOutputPinCaption(20, 6, 0), "");
    EXPECT_EQ(GetOutputPinCaption(20, 0, 1), "");
    EXPECT_EQ(GetOutputPinCaption(21, 6, 1), "");
}

// Codes 34, 55 and 100 have no name of their own and get "New", the same text as BlockType::None.
TEST(KindNames, ByTypeCode)
{
    const struct {
        int type;
        const char* name;
    } cases[] = {
        {BlockType::Input, "Input"},               {BlockType::HighSpeedInput, "1KHz Input"},
        {BlockType::NMarker, "N marker"},          {BlockType::FallingEdge, "d"},
        {BlockType::AndEdge, "AND(Edge)"},         {BlockType::NandEdge, "NAND(Edge)"},
        {BlockType::VInput, "V Input"},            {BlockType::AqOutput, "AQ Output"},
        {BlockType::DataRegister, "DR"},           {BlockType::Pid, "PID"},
        {BlockType::Ramp, "AR"},                   {BlockType::TruthTable, "BL"},
        {BlockType::None, "New"},                  {34, "New"},
        {55, "New"},                               {100, "New"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetKindName(c.type), c.name) << c.type;
}

// The mode is found through the class of the object, not through its type code. The plain
// CItemBase carries the timer's code and must still give 0, the value used in the caption table
// for blocks without modes.
TEST(CaptionModes, ComeFromTheClassesThatHaveModes)
{
    CTimer timer;
    timer.m_nType = BlockType::Timer;
    timer.m_nMode = 6;
    CCounter counter;
    counter.m_nType = BlockType::Counter;
    counter.m_nMode = 8;
    CAnalogCompare comparator;
    comparator.m_nType = BlockType::AnalogCompare;
    comparator.m_nMode = 5;
    CAR ramp;
    ramp.m_nType = BlockType::Ramp;
    ramp.m_nMode = 2;
    CItemBase plain;
    plain.m_nType = BlockType::Timer;   // a timer's code without the timer class
    EXPECT_EQ(GetCaptionMode(timer), 6);
    EXPECT_EQ(GetCaptionMode(counter), 8);
    EXPECT_EQ(GetCaptionMode(comparator), 5);
    EXPECT_EQ(GetCaptionMode(ramp), 2);
    EXPECT_EQ(GetCaptionMode(plain), 0);
}

// ---- Drawing ------------------------------------------------------------------

using CaptionDrawing = DiagramFixture;

// Checks where the box lands after zoom, scroll and origin. The AND block at (100, 150) has its
// box 50 below it. In the third case the zoom comes first and the other two are device pixels: x =
// 100 * 2 - 10 + 5 = 195 and y = (150 + 50) * 2 - 20 + 0 = 380.
TEST_F(CaptionDrawing, KindNameSitsBelowTheSymbol)
{
    Add(BlockType::And, "B001", 100, 150);
    Add(BlockType::Pid, "B002", 300, 100);
    struct Case {
        int item;
        float zoom;
        int scrollX, scrollY, originX, originY;
        CPoint corner;   // the box's top-left corner on the device
    };
    const Case cases[] = {
        {0, 1.0f, 0, 0, 0, 0, {100, 200}},
        {1, 1.0f, 0, 0, 0, 0, {300, 210}},          // tall block: 110 below
        {0, 2.0f, 10, 20, 5, 0, {195, 380}},
    };
    // The item field is the index in the order of the Add calls above: 0 is AND, 1 is PID.
    for (const Case& c : cases) {
        CImageDC dc(700, 500);
        m_view.DrawTypeCaption(&dc, c.item, c.scrollX, c.scrollY, c.originX, c.originY, c.zoom);
        const std::optional<CRect> green = ColourBounds(dc, kGreen);
        // Must be an ASSERT, since the next lines read through the optional, which is empty if no
        // green was drawn.
        ASSERT_TRUE(green) << "item " << c.item;
        // The box's edge is drawn with the pen; the green fill starts inside.
        EXPECT_NEAR(green->left, c.corner.x + 1, 1) << "item " << c.item;
        EXPECT_NEAR(green->top, c.corner.y + 1, 1) << "item " << c.item;
    }
}

// White everywhere means that not even the edge of a box is drawn for a split point.
TEST_F(CaptionDrawing, SplitPointShowsNoKindName)
{
    Add(BlockType::SplitPoint, "1001", 100, 100);
    CImageDC dc(300, 300);
    m_view.DrawTypeCaption(&dc, 0, 0, 0, 0, 0, 1.0f);
    EXPECT_TRUE(AllWhite(dc));
}

// The box corner belongs 40 pixels left of and 20 below the position (100, 130), that is at (60,
// 150). The fill begins one pixel further in, which gives 61 and 151, and the tolerance allows one
// pixel either way.
TEST_F(CaptionDrawing, InputCaptionSitsBelowLeftOfThePin)
{
    Add(BlockType::Pid, "B001", 100, 100);
    const int pin = AddInput("B001", 3, nullptr, 100, 130);
    CImageDC dc(400, 400);
    m_view.DrawPinCaptions(&dc, pin, 100, 130, 0, 0, 0, 0, 1.0f);
    const std::optional<CRect> green = ColourBounds(dc, kGreen);
    ASSERT_TRUE(green);
    EXPECT_NEAR(green->left, 61, 1);
    EXPECT_NEAR(green->top, 151, 1);
}

// Its box holds no text, so it has no room for the green fill.
TEST_F(CaptionDrawing, PinOfAMissingBlockGetsAnEmptyBox)
{
    const int pin = AddInput("B404", 1, nullptr, 100, 100);
    CImageDC dc(300, 300);
    m_view.DrawPinCaptions(&dc, pin, 100, 100, 0, 0, 0, 0, 1.0f);
    // Only the absence of green is checked, not a white canvas, because the edge of the empty box
    // may still be drawn.
    EXPECT_FALSE(ColourBounds(dc, kGreen));
}

// Uses one timer and changes its mode between drawings; Add returns a reference to the block in
// the view, so the change takes effect at once. Output captions go to the right of the pin: for
// the pin at (160, 110) the corner is (180, 120), 20 right and 10 below, and the green starts at
// (181, 121).
TEST_F(CaptionDrawing, OnlyTwoTimeFlashTimerOutputsGetABox)
{
    auto& timer = Add<CTimer>(20, "B001", 100, 100);
    const int on = AddOutput("B001", "1", 160, 110);
    const int off = AddOutput("B001", "2", 160, 130);

    timer.m_nMode = 0;
    CImageDC plain(400, 300);
    m_view.DrawPWMCaptions(&plain, off, 160, 130, 0, 0, 0, 0, 1.0f);
    // In a mode without named outputs no box may appear at all, not even an empty one.
    EXPECT_TRUE(AllWhite(plain));

    timer.m_nMode = CTimer::kTwinFlashMode;
    CImageDC onBox(400, 300);
    m_view.DrawPWMCaptions(&onBox, on, 160, 110, 0, 0, 0, 0, 1.0f);
    // Each box gets a canvas of its own; on a shared one, ColourBounds would return a single
    // rectangle around both.
    CImageDC offBox(400, 300);
    m_view.DrawPWMCaptions(&offBox, off, 160, 130, 0, 0, 0, 0, 1.0f);
    const std::optional<CRect> onGreen = ColourBounds(onBox, kGreen);
    const std::optional<CRect> offGreen = ColourBounds(offBox, kGreen);
    ASSERT_TRUE(onGreen && offGreen);
    EXPECT_NEAR(onGreen->left, 181, 1);
    EXPECT_NEAR(onGreen->top, 121, 1);
    EXPECT_NEAR(offGreen->top, 141, 1);
    EXPECT_GT(offGreen->Width(), onGreen->Width());   // "Off Time" is a letter longer
}
