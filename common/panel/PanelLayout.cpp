/*
 * Computes the panel's rectangles and key regions in canvas coordinates from the model code's
 * bits, the running state and the screen width. Layout places the picture first, because the LCD
 * cells, keys, terminals and analog parts are offsets from its corner or from the expansion origin
 * derived from it. One variant index picks the matching row of the LCD and key tables.
 * PanelPictureRectFor and PanelExpansionOriginFor use no member state, so a view can call them
 * alone. KeyAt tests the regions left by the last Layout.
 */
#include "panel/CPanelLayout.h"
#include "panel/PanelPicturePlace.h"

#include <algorithm>
#include <iterator>

namespace {

const int kSeparateDisplay = 0x02;   // LCD and keys on a display unit of their own
const int kNoAnalog = 0x08;          // no analog values and buttons
const int kLargeUnit = 0x10;
const int kEightInputs = 0x40;       // with kNoAnalog on a small unit

const int kSmallScreenWidth = 800;

// Variants of the LCD and the keys: editing, running, and both on a model
// with a separate display unit.
enum { kEditing, kRunning, kEditingSeparate, kRunningSeparate };

// Offsets from the picture's corner, indexed by variant like the key tables below. With a separate
// display unit the LCD starts left of the picture, hence the negative x: 17 - 136 = -119, the same
// 136 pixels by which the key images move.
const CPoint kLcdOrigin[] = {{17, 147}, {17, 156}, {-119, 129}, {-119, 139}};
// The step is smaller than the cell width of 10, so neighbouring cells of a row overlap by 2
// pixels, while rows of 21 pixels just meet.
const int kLcdCellStep = 8;
const int kLcdRowStep = 21;
const CSize kLcdCell(10, 21);

struct KeyShape {
    int count;
    POINT points[4];
};

// Key k of each variant, polygons filled by the winding rule.
const KeyShape kKeyShapes[4][CPanelLayout::kKeys] = {
    {{3, {{155, 134}, {183, 134}, {155, 162}}},
     {3, {{215, 134}, {243, 134}, {243, 162}}},
     {3, {{155, 198}, {155, 225}, {185, 225}}},
     {3, {{215, 225}, {245, 225}, {245, 196}}},
     {4, {{200, 139}, {181, 158}, {200, 169}, {218, 158}}},
     {4, {{200, 192}, {181, 204}, {200, 222}, {219, 204}}},
     {4, {{176, 161}, {158, 180}, {176, 200}, {188, 180}}},
     {4, {{224, 162}, {211, 180}, {224, 199}, {241, 189}}}},
    {{3, {{155, 143}, {155, 170}, {186, 143}}},
     {3, {{214, 143}, {245, 143}, {245, 170}}},
     {3, {{155, 206}, {155, 234}, {186, 234}}},
     {3, {{215, 234}, {245, 206}, {245, 234}}},
     {4, {{201, 140}, {188, 166}, {201, 174}, {215, 166}}},
     {4, {{202, 203}, {188, 210}, {202, 235}, {215, 210}}},
     {4, {{178, 174}, {155, 188}, {178, 203}, {186, 188}}},
     {4, {{225, 174}, {217, 188}, {225, 203}, {248, 188}}}},
    {{3, {{17, 115}, {47, 115}, {17, 143}}},
     {3, {{77, 115}, {107, 115}, {107, 142}}},
     {3, {{18, 180}, {18, 208}, {48, 208}}},
     {3, {{77, 208}, {106, 180}, {106, 208}}},
     {4, {{62, 120}, {43, 138}, {62, 151}, {80, 138}}},
     {4, {{62, 173}, {43, 185}, {62, 203}, {82, 186}}},
     {4, {{37, 142}, {20, 162}, {38, 180}, {50, 161}}},
     {4, {{86, 142}, {73, 162}, {86, 180}, {103, 162}}}},
    {{3, {{18, 124}, {18, 152}, {47, 124}}},
     {3, {{76, 124}, {106, 124}, {106, 151}}},
     {3, {{18, 189}, {18, 217}, {47, 217}}},
     {3, {{106, 188}, {77, 217}, {106, 217}}},
     {4, {{62, 129}, {43, 146}, {62, 159}, {79, 146}}},
     {4, {{61, 182}, {43, 195}, {62, 211}, {80, 195}}},
     {4, {{38, 151}, {20, 171}, {38, 190}, {51, 171}}},
     {4, {{86, 151}, {74, 170}, {86, 189}, {103, 170}}}},
};

// Each running row is its editing row moved down 9 pixels, for example 132 to 141.
const CPoint kKeyImage[4][CPanelLayout::kKeys] = {
    {{154, 132}, {214, 132}, {154, 197}, {214, 197}, {179, 137}, {179, 189}, {157, 159}, {209, 159}},
    {{154, 141}, {214, 141}, {154, 206}, {214, 206}, {179, 146}, {179, 198}, {157, 168}, {209, 168}},
    {{18, 114}, {78, 114}, {18, 179}, {78, 179}, {43, 119}, {43, 171}, {21, 141}, {73, 141}},
    {{18, 123}, {78, 123}, {18, 188}, {78, 188}, {43, 128}, {43, 180}, {21, 150}, {73, 150}},
};

const CPoint kKeyPoint[4][CPanelLayout::kKeys] = {
    {{170, 143}, {230, 149}, {170, 213}, {230, 211}, {196, 158}, {200, 204}, {176, 180}, {224, 180}},
    {{170, 150}, {230, 152}, {170, 221}, {230, 221}, {201, 166}, {202, 210}, {178, 188}, {225, 188}},
    {{32, 126}, {92, 126}, {33, 195}, {92, 195}, {62, 138}, {62, 186}, {38, 162}, {86, 162}},
    {{33, 134}, {91, 134}, {30, 203}, {92, 203}, {62, 146}, {62, 195}, {38, 171}, {86, 170}},
};

const int kLargeInputX[] = {107, 125, 143, 161, 197, 215, 233, 251, 287, 305, 323, 341};
const int kExpInputX[] = {0, 18, 36, 54, 88, 106, 124, 142, 176, 194, 212, 230};
const int kExpOutputX[] = {283, 306, 329, 352, 397, 420, 443, 466, 511, 534, 557, 580};
const int kExpansionWidth = 583;

CRect At(CPoint origin, int x, int y, int width, int height)
{
    return CRect(CPoint(origin.x + x, origin.y + y), CSize(width, height));
}

// A row of count rectangles from x, step apart.
void AddRow(std::deque<CRect>& row, CPoint origin, int count, int x, int step, int y, CSize size)
{
    for (int i = 0; i < count; ++i)
        row.push_back(At(origin, x + step * i, y, size.cx, size.cy));
}

} // namespace

void CPanelLayout::Layout(const Setting& setting)
{
    PlacePicture(setting);
    const bool separate = (setting.modelCode & kSeparateDisplay) != 0;
    // Relies on the enum order, where running is the editing value plus one: code 0x4A has bit
    // 0x02, so while running it gives 2 + 1, kRunningSeparate.
    const int variant = (separate ? kEditingSeparate : kEditing) + (setting.running ? 1 : 0);
    PlaceLcdCells(variant, setting.lcdOffsetX);
    PlaceKeys(variant);
    // PlaceTerminals only appends, so without this a second layout would double the rows. Clearing
    // also when not running drops the terminals of an earlier run.
    m_dqMainInputRect.clear();
    m_dqMainOutputRect.clear();
    m_dqExpInputRect.clear();
    m_dqExpOutputRect.clear();
    // PlaceAnalogParts fills only the channels the model has, so all of them are emptied first;
    // otherwise a change of model would leave old cells and buttons behind.
    for (auto& channel : m_arcAnalogCell)
        std::fill(std::begin(channel), std::end(channel), CRect());
    for (auto& channel : m_arcAnalogButton)
        std::fill(std::begin(channel), std::end(channel), CRect());
    if (setting.running) {
        PlaceTerminals(setting.modelCode);
        PlaceAnalogParts(setting.modelCode);
    }
}

CRect PanelPictureRectFor(const CPanelLayout::Setting& setting)
{
    const bool large = (setting.modelCode & kLargeUnit) != 0;
    CSize size;
    if (setting.running)
        size = large ? CSize(590, 400) : CSize(398, 377);
    else
        size = large ? CSize(449, 377) : CSize(263, 377);
    // Centres the picture; a canvas smaller than the picture can give a negative origin. For a
    // large unit running on an 800 x 600 canvas, x is (800 - 590) / 2 + 70 = 175 and y is (600 -
    // 400) / 2 = 100, or 85 on an 800-pixel screen.
    CPoint origin((setting.canvas.cx - size.cx) / 2, (setting.canvas.cy - size.cy) / 2);
    if (setting.running && large)
        origin.x += 70;
    if (setting.running && setting.screenWidth == kSmallScreenWidth)
        origin.y -= large ? 15 : 32;
    return CRect(origin, size);
}

CPoint PanelExpansionOriginFor(const CPanelLayout::Setting& setting)
{
    if (!setting.running)
        return CPoint(0, 0);
    const bool large = (setting.modelCode & kLargeUnit) != 0;
    const bool smallScreen = setting.screenWidth == kSmallScreenWidth;
    const CRect picture = PanelPictureRectFor(setting);
    // Measured from the picture's bottom, so the picture's lift on a small screen carries over and
    // the 33 comes on top of it. For a large unit on an 800 x 600 canvas and an 800-pixel screen,
    // x is 217 / 2 - 80 = 28 and y is 85 + 400 + 10 - 33 = 462.
    return CPoint((setting.canvas.cx - kExpansionWidth) / 2 - (large ? 80 : 0),
                  picture.bottom + 10 - (smallScreen && large ? 33 : 0));
}

void CPanelLayout::PlacePicture(const Setting& setting)
{
    const CRect picture = PanelPictureRectFor(setting);
    m_ptPicture = picture.TopLeft();
    m_sizePicture = picture.Size();
    m_ptExpansion = PanelExpansionOriginFor(setting);
}

void CPanelLayout::PlaceLcdCells(int variant, int offsetX)
{
    m_dqLcdCellRect.clear();
    const CPoint origin = m_ptPicture + kLcdOrigin[variant] + CPoint(offsetX, 0);
    // The cell of a row and column ends up at index 16 * row + column, so row 2, column 3 is cell
    // 35.
    for (int row = 0; row < kLcdRows; ++row) {
        for (int column = 0; column < kLcdColumns; ++column)
            m_dqLcdCellRect.push_back(
                At(origin, kLcdCellStep * column, kLcdRowStep * row, kLcdCell.cx, kLcdCell.cy));
    }
}

void CPanelLayout::PlaceKeys(int variant)
{
    for (int key = 0; key < kKeys; ++key) {
        const KeyShape& shape = kKeyShapes[variant][key];
        POINT points[4];
        // A triangle leaves the fourth point unset, so only shape.count points may be passed on.
        for (int i = 0; i < shape.count; ++i)
            points[i] = {m_ptPicture.x + shape.points[i].x, m_ptPicture.y + shape.points[i].y};
        m_rgnPanelKey[key].CreatePolygonRgn(points, shape.count, WINDING);
        m_aptPanelKeyImage[key] = m_ptPicture + kKeyImage[variant][key];
        m_aptKeyPoint[key] = m_ptPicture + kKeyPoint[variant][key];
    }
}

void CPanelLayout::PlaceTerminals(int modelCode)
{
    const CPoint& p = m_ptPicture;
    if (modelCode & kLargeUnit) {
        // Code 0x18 takes all twelve positions; 0x14, without kNoAnalog, takes the first eight.
        const int inputs = modelCode & kNoAnalog ? 12 : 8;
        for (int i = 0; i < inputs; ++i)
            m_dqMainInputRect.push_back(At(p, kLargeInputX[i], 12, 13, 28));
        AddRow(m_dqMainOutputRect, p, 8, 32, 54, 352, CSize(19, 19));
    } else {
        const bool digitalOnly = (modelCode & kNoAnalog) != 0;
        const bool eight = digitalOnly && (modelCode & kEightInputs);
        // Six digital inputs use the last six of the eight positions: both rows end at 88 + 7 * 18
        // = 124 + 5 * 18 = 214. Six inputs on a model with analog values start at 88.
        const int firstX = digitalOnly && !eight ? 124 : 88;
        AddRow(m_dqMainInputRect, p, eight ? 8 : 6, firstX, 18, 12, CSize(13, 29));
        AddRow(m_dqMainOutputRect, p, 4, 49, 54, 352, CSize(19, 19));
    }
    // The expansion terminals are the same for every model code; only their origin varies.
    for (int i = 0; i < int(std::size(kExpInputX)); ++i)
        m_dqExpInputRect.push_back(At(m_ptExpansion, kExpInputX[i], 8, i < 4 ? 16 : 13, 27));
    for (int x : kExpOutputX)
        m_dqExpOutputRect.push_back(At(m_ptExpansion, x, 17, 16, 30));
}

void CPanelLayout::PlaceAnalogParts(int modelCode)
{
    if (modelCode & kNoAnalog)
        return;
    const bool large = (modelCode & kLargeUnit) != 0;
    const int channels = large ? 4 : 2;
    // On a small unit cells step 110 pixels a channel and buttons 112, so the buttons start 36
    // pixels below the cells in channel 0 (72, 108) and 38 in channel 1 (182, 220). On a large
    // unit both step 88 and the distance stays 30.
    for (int g = 0; g < channels; ++g) {
        for (int d = 0; d < kAnalogDigits; ++d)
            m_arcAnalogCell[g][d] = large ? At(m_ptPicture, 496 + 10 * d, 66 + 88 * g, 10, 10)
                                          : At(m_ptPicture, 310 + 10 * d, 72 + 110 * g, 10, 10);
        for (int b = 0; b < kAnalogButtons; ++b)
            m_arcAnalogButton[g][b] = large ? At(m_ptPicture, 480 + 27 * b, 96 + 88 * g, 22, 14)
                                            : At(m_ptPicture, 296 + 27 * b, 108 + 112 * g, 22, 14);
    }
}

int CPanelLayout::KeyAt(int x, int y) const
{
    // The lowest-numbered key wins where regions overlap. The point must be in canvas coordinates
    // like the regions, so a scrolled view has to add its scroll offset first.
    for (int key = 0; key < kKeys; ++key) {
        if (m_rgnPanelKey[key].PtInRegion(x, y))
            return key;
    }
    return -1;
}
