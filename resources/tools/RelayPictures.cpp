// Draws the pictures of the relay's front panel for both editors'
// libraries: the relay by model code, editing and running, the separate
// display unit, the terminal, LED and expansion images and the keys and
// analog buttons held down (and RungStudio's underline). Every key, the
// LCD window and every terminal is drawn exactly under the panel layout's
// regions and rectangles, which this tool takes from the layout itself, so
// the picture and the mouse never disagree.
#include "PictureScript.h"
#include "fbd_panel_pictures.h"
#include "ladder_panel_pictures.h"

#include "models/BrandModelCodes.h"
#include "models/ModelFileReader.h"
#include "panel/CPanelLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace PanelPicture;

const int kSeparateDisplay = 0x02;

struct Colour {
    double r, g, b;
};

// The LCD's ground between its rows of white glyphs: the white underline
// of the cell being edited shows on it.
const Colour kLcd{0.50, 0.64, 0.42};
const Colour kBody{0.82, 0.83, 0.80};
const Colour kEdge{0.35, 0.36, 0.34};
const Colour kTerminalStrip{0.55, 0.56, 0.53};
const Colour kSlot{0.30, 0.30, 0.30};
const Colour kCornerKey{0.25, 0.27, 0.32};
const Colour kArrowKey{0.18, 0.33, 0.55};
const Colour kPressed{0.08, 0.10, 0.14};
const Colour kInputOn{0.10, 0.70, 0.15};
const Colour kOutputOn{0.95, 0.60, 0.05};
const Colour kLedOn{0.10, 0.85, 0.10};
const Colour kLedOff{0.15, 0.30, 0.15};
const Colour kButton{0.40, 0.42, 0.46};
const Colour kInk{0, 0, 0};

// A surface of w x h filled with `ground`, and its context without
// antialiasing, so the pictures keep a few flat colours.
cairo_t* NewPicture(int width, int height, Colour ground)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
    cairo_paint(cr);
    return cr;
}

cairo_surface_t* Finish(cairo_t* cr)
{
    cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
    cairo_destroy(cr);
    return surface;
}

void Fill(cairo_t* cr, double x, double y, double w, double h, Colour c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void Frame(cairo_t* cr, double x, double y, double w, double h, Colour c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

void SetFont(cairo_t* cr, double size)
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

void Label(cairo_t* cr, double x, double y, double size, const std::string& text, Colour ink = kEdge)
{
    SetFont(cr, size);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// A label centred on x with its baseline at y.
void CentredLabel(cairo_t* cr, double x, double y, double size, const std::string& text)
{
    SetFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    Label(cr, std::floor(x - extents.x_advance / 2), y, size, text);
}

// What differs between the two libraries: the ids, and where the LCD
// cells lie.
struct Library {
    std::vector<ModelPictures> models;
    int display;
    const int* pressedKeys;
    int inputOn, inputOff, outputOn, outputOff, ledOn, ledOff;
    int expansionBases[3];
    int modules[3];
    int analogPressed[3];   // step, down, up
    int lcdOffsetX;
};

Library BlockStudioLibrary()
{
    return {std::vector<ModelPictures>(std::begin(kModelPictures), std::end(kModelPictures)),
            Display, kPressedKey, InputOn, InputOff, OutputOn, OutputOff, LedOn, LedOff,
            {ExpansionBase1, ExpansionBase2, ExpansionBase3}, {Module1, Module2, Module3},
            {AnalogStepPressed, AnalogDownPressed, AnalogUpPressed}, 0};
}

Library LadderLibrary()
{
    namespace L = LadderPanelPicture;
    std::vector<ModelPictures> models;
    for (const L::ModelPictures& model : L::kModelPictures)
        models.push_back({model.code, model.idle, model.running});
    return {models, L::Display, L::kPressedKey, L::InputOn, L::InputOff, L::OutputOn, L::OutputOff, L::LedOn,
            L::LedOff, {L::ExpansionBase1, L::ExpansionBase2, L::ExpansionBase3}, {L::Module1, L::Module2, L::Module3},
            {L::AnalogStepPressed, L::AnalogDownPressed, L::AnalogUpPressed}, 1};
}

// The layout of a model, editing or running, on a canvas the picture fits.
struct LayoutOf : CPanelLayout {
    LayoutOf(int code, bool running, int lcdOffsetX)
    {
        Layout({CSize(1020, 612), 1024, code, running, lcdOffsetX});
    }
};

// Every pixel of the picture whose point on the canvas (origin + pixel)
// lies in key k's region takes the key's colour; the corner keys are named
// above (the upper two) or below (the lower two), the arrow keys carry a
// white arrow of their direction.
void Keys(cairo_t* cr, const CPanelLayout& layout, CPoint origin, int width, int height)
{
    CRect bounds[CPanelLayout::kKeys];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int key = layout.KeyAt(origin.x + x, origin.y + y);
            if (key < 0)
                continue;
            Fill(cr, x, y, 1, 1, key < 4 ? kCornerKey : kArrowKey);
            CRect& b = bounds[key];
            b = b.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                : CRect(std::min<int>(b.left, x), std::min<int>(b.top, y),
                                        std::max<int>(b.right, x + 1), std::max<int>(b.bottom, y + 1));
        }
    static const char* const kNames[4] = {"DEL", "SEL", "ESC", "OK"};
    for (int key = 0; key < 4; ++key) {
        const CRect& b = bounds[key];
        const bool upper = key < 2;
        CentredLabel(cr, (b.left + b.right) / 2.0, upper ? b.top - 3 : b.bottom + 9, 8, kNames[key]);
    }
    for (int key = 4; key < CPanelLayout::kKeys; ++key) {
        const CRect& b = bounds[key];
        const double cx = (b.left + b.right) / 2.0;
        const double cy = (b.top + b.bottom) / 2.0;
        // Up, Down, Left, Right: the tip's direction.
        static const double kDirection[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        const double dx = kDirection[key - 4][0];
        const double dy = kDirection[key - 4][1];
        const double reach = 5;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, cx + dx * reach, cy + dy * reach);
        cairo_line_to(cr, cx - dx * reach + dy * reach, cy - dy * reach + dx * reach);
        cairo_line_to(cr, cx - dx * reach - dy * reach, cy - dy * reach - dx * reach);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// The LCD window around the four shown rows of cells.
void LcdWindow(cairo_t* cr, const CPanelLayout& layout, CPoint origin)
{
    const CRect& first = layout.m_dqLcdCellRect.front();
    const CRect& last = layout.m_dqLcdCellRect[4 * CPanelLayout::kLcdColumns - 1];
    const int margin = 4;
    const int left = first.left - origin.x - margin;
    const int top = first.top - origin.y - margin;
    const int width = last.right - first.left + 2 * margin;
    const int height = last.bottom - first.top + 2 * margin;
    Fill(cr, left, top, width, height, kLcd);
    Frame(cr, left - 1, top - 1, width + 2, height + 2, kEdge);
}

// A strip under a row of terminal rectangles, each with its slot.
void Terminals(cairo_t* cr, const std::deque<CRect>& rects, CPoint origin)
{
    if (rects.empty())
        return;
    const int left = rects.front().left - origin.x - 4;
    const int right = rects.back().right - origin.x + 4;
    const int top = rects.front().top - origin.y - 3;
    const int height = rects.front().Height() + 6;
    Fill(cr, left, top, right - left, height, kTerminalStrip);
    for (const CRect& r : rects)
        Fill(cr, r.left - origin.x, r.top - origin.y, r.Width(), r.Height(), kSlot);
}

// The operand each terminal of a row carries, as the relay names it: the
// letter and the number's last hexadecimal digit. Two models wire inputs 9
// and 10 to the seventh and eighth terminals.
std::vector<std::string> TerminalNames(char letter, int count, int code)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        const int number = letter == 'I' && (code == 72 || code == 74) && i >= 7 ? i + 2 : i;
        names.push_back(std::string(1, letter) + "0123456789ABCDEF"[number & 0x0F]);
    }
    return names;
}

// Each terminal's name centred over (outputs) or under (inputs) it.
void TerminalNumbers(cairo_t* cr, const std::vector<std::string>& names, const std::vector<double>& centres, double y)
{
    for (size_t i = 0; i < names.size() && i < centres.size(); ++i)
        CentredLabel(cr, centres[i], y, 8, names[i]);
}

std::vector<double> Centres(const std::deque<CRect>& rects, CPoint origin)
{
    std::vector<double> centres;
    for (const CRect& r : rects)
        centres.push_back((r.left + r.right) / 2.0 - origin.x);
    return centres;
}

// The idle picture's strips show the same terminals, spread evenly.
std::vector<double> Spread(int count, int left, int right)
{
    std::vector<double> centres;
    for (int i = 0; i < count; ++i)
        centres.push_back(left + (right - left) * (i + 0.5) / count);
    return centres;
}

void AnalogParts(cairo_t* cr, const CPanelLayout& layout, CPoint origin)
{
    for (int g = 0; g < CPanelLayout::kAnalogChannels; ++g) {
        const CRect& first = layout.m_arcAnalogCell[g][0];
        if (first.Width() == 0)
            continue;
        const CRect& last = layout.m_arcAnalogCell[g][CPanelLayout::kAnalogDigits - 1];
        Fill(cr, first.left - origin.x - 2, first.top - origin.y - 2, last.right - first.left + 4,
             first.Height() + 6, kLcd);
        Label(cr, first.left - origin.x - 2, first.top - origin.y - 5, 9, "Ai0" + std::to_string(g + 1));
        for (const CRect& button : layout.m_arcAnalogButton[g])
            Fill(cr, button.left - origin.x, button.top - origin.y, button.Width(), button.Height(), kButton);
    }
}

// The models' names by code, from the model type file the suite installs;
// a code the file does not name is told by its terminals.
const std::map<int, std::string>& ModelNames()
{
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> byCode;
        CModelTypeFileReader reader;
        ModelTypeEntry entry;
        if (!reader.Open(SUITE_MODEL_TYPE_FILE))
            return byCode;
        for (int index = 0; index < RelayModelCount() && reader.ReadRecord(entry); ++index)
            byCode[RelayModelCode(index)] = entry.strName.c_str();
        return byCode;
    }();
    return names;
}

std::string ModelName(int code, size_t inputs, size_t outputs)
{
    const auto found = ModelNames().find(code);
    if (found != ModelNames().end())
        return found->second;
    return std::to_string(inputs) + " in / " + std::to_string(outputs) + " out";
}

cairo_surface_t* RelayPicture(int code, bool running, int lcdOffsetX)
{
    const LayoutOf layout(code, running, lcdOffsetX);
    // The terminals are laid out only while running; the idle picture
    // shows the same ones.
    const LayoutOf runningLayout(code, true, lcdOffsetX);
    const CPoint origin = layout.m_ptPicture;
    const int width = layout.m_sizePicture.cx;
    const int height = layout.m_sizePicture.cy;
    const size_t inputs = runningLayout.m_dqMainInputRect.size();
    const size_t outputs = runningLayout.m_dqMainOutputRect.size();
    const auto inputNames = TerminalNames('I', int(inputs), code);
    const auto outputNames = TerminalNames('Q', int(outputs), code);
    cairo_t* cr = NewPicture(width, height, kBody);
    Frame(cr, 0, 0, width, height, kEdge);
    int nameY = 60;
    if (running) {
        Terminals(cr, layout.m_dqMainInputRect, origin);
        Terminals(cr, layout.m_dqMainOutputRect, origin);
        const CRect& input = layout.m_dqMainInputRect.front();
        const CRect& output = layout.m_dqMainOutputRect.front();
        TerminalNumbers(cr, inputNames, Centres(layout.m_dqMainInputRect, origin), input.bottom - origin.y + 12);
        TerminalNumbers(cr, outputNames, Centres(layout.m_dqMainOutputRect, origin), output.top - origin.y - 6);
        nameY = input.bottom - origin.y + 30;
        AnalogParts(cr, layout, origin);
    } else {
        // The terminal rows the running picture shows, without states.
        Fill(cr, 8, 6, width - 16, 36, kTerminalStrip);
        Fill(cr, 8, height - 34, width - 16, 28, kTerminalStrip);
        const std::vector<double> inputCentres = Spread(int(inputs), 8, width - 8);
        const std::vector<double> outputCentres = Spread(int(outputs), 8, width - 8);
        for (double x : inputCentres)
            Fill(cr, std::floor(x) - 6, 10, 13, 28, kSlot);
        for (double x : outputCentres)
            Fill(cr, std::floor(x) - 9, height - 29, 19, 19, kSlot);
        TerminalNumbers(cr, inputNames, inputCentres, 54);
        TerminalNumbers(cr, outputNames, outputCentres, height - 39);
        nameY = 74;
    }
    if (!(code & kSeparateDisplay)) {
        LcdWindow(cr, layout, origin);
        Keys(cr, layout, origin, width, height);
    }
    Label(cr, 10, nameY, 11, ModelName(code, inputs, outputs));
    return Finish(cr);
}

// The display unit: its LCD and keys where the editing layout of a model
// with a separate display puts them relative to the unit.
cairo_surface_t* DisplayPicture(int lcdOffsetX)
{
    const LayoutOf layout(kSeparateDisplay, false, lcdOffsetX);
    const CPoint origin = layout.m_ptPicture + CPoint(-136, 86);
    cairo_t* cr = NewPicture(kDisplaySize.cx, kDisplaySize.cy, kBody);
    Frame(cr, 0, 0, kDisplaySize.cx, kDisplaySize.cy, kEdge);
    LcdWindow(cr, layout, origin);
    Keys(cr, layout, origin, kDisplaySize.cx, kDisplaySize.cy);
    return Finish(cr);
}

// Key k held down: its region as the editing layout has it, seen from the
// pressed image's point, darker.
cairo_surface_t* PressedKeyPicture(int key)
{
    const LayoutOf layout(0, false, 0);
    const CPoint at = layout.m_aptPanelKeyImage[key];
    const Size size = kPressedKeySize[key];
    cairo_t* cr = NewPicture(size.cx, size.cy, kBody);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (layout.KeyAt(at.x + x, at.y + y) == key)
                Fill(cr, x, y, 1, 1, kPressed);
    return Finish(cr);
}

cairo_surface_t* TerminalPicture(Size size, bool on, bool input)
{
    cairo_t* cr = NewPicture(size.cx, size.cy, kSlot);
    const Colour lamp = !on ? kTerminalStrip : input ? kInputOn : kOutputOn;
    Fill(cr, 2, 2, size.cx - 4, size.cy - 4, lamp);
    Frame(cr, 0, 0, size.cx, size.cy, kInk);
    return Finish(cr);
}

cairo_surface_t* LedPicture(bool on)
{
    cairo_t* cr = NewPicture(kLedSize.cx, kLedSize.cy, kBody);
    cairo_set_source_rgb(cr, on ? kLedOn.r : kLedOff.r, on ? kLedOn.g : kLedOff.g, on ? kLedOn.b : kLedOff.b);
    cairo_arc(cr, 7.5, 7.5, 6, 0, 6.2832);
    cairo_fill(cr);
    return Finish(cr);
}

// The base under the expansion modules holds their input rows.
cairo_surface_t* ExpansionBasePicture(int modules)
{
    const LayoutOf layout(0, true, 0);
    const CPoint origin = layout.m_ptExpansion;
    const int width = kExpansionBaseWidth[modules - 1];
    cairo_t* cr = NewPicture(width, kExpansionHeight, kBody);
    Frame(cr, 0, 0, width, kExpansionHeight, kEdge);
    for (int i = 0; i < 4 * modules; ++i) {
        const CRect& r = layout.m_dqExpInputRect[size_t(i)];
        Fill(cr, r.left - origin.x, r.top - origin.y, r.Width(), r.Height(), kSlot);
    }
    return Finish(cr);
}

// Module m (1-3) holds its four output terminals.
cairo_surface_t* ModulePicture(int module)
{
    const LayoutOf layout(0, true, 0);
    const int left = layout.m_ptExpansion.x + 282 + 114 * (module - 1);
    const int top = layout.m_ptExpansion.y;
    cairo_t* cr = NewPicture(kModuleSize.cx, kModuleSize.cy, kBody);
    Frame(cr, 0, 0, kModuleSize.cx, kModuleSize.cy, kEdge);
    for (int i = 4 * (module - 1); i < 4 * module; ++i) {
        const CRect& r = layout.m_dqExpOutputRect[size_t(i)];
        Fill(cr, r.left - left, r.top - top, r.Width(), std::min<int>(r.Height(), kModuleSize.cy - (r.top - top)),
             kSlot);
    }
    Label(cr, 4, 12, 9, "X/Y" + std::to_string(module));
    return Finish(cr);
}

// An analog button held down: 0 step, 1 down, 2 up.
cairo_surface_t* AnalogPressedPicture(int button)
{
    cairo_t* cr = NewPicture(kAnalogPressedSize.cx, kAnalogPressedSize.cy, kPressed);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 7, 7, 9, 1);
    if (button == 2)
        cairo_rectangle(cr, 11, 3, 1, 9);
    if (button == 0)
        cairo_rectangle(cr, 9, 5, 5, 5);
    cairo_fill(cr);
    return Finish(cr);
}

// The white underline shows on the LCD's green below a glyph.
cairo_surface_t* UnderlinePicture()
{
    return Finish(NewPicture(10, 2, Colour{1, 1, 1}));
}

std::vector<Picture> Pictures(const Library& library)
{
    std::vector<Picture> list;
    auto add = [&list](int id, std::function<cairo_surface_t*()> draw) {
        list.push_back({id, std::to_string(id) + ".bmp", std::move(draw), true});
    };
    const int offset = library.lcdOffsetX;
    for (const ModelPictures& model : library.models) {
        const int code = model.code;
        add(model.editing, [code, offset] { return RelayPicture(code, false, offset); });
        add(model.running, [code, offset] { return RelayPicture(code, true, offset); });
    }
    add(library.display, [offset] { return DisplayPicture(offset); });
    for (int key = 0; key < 8; ++key)
        add(library.pressedKeys[key], [key] { return PressedKeyPicture(key); });
    add(library.inputOn, [] { return TerminalPicture(kInputSize, true, true); });
    add(library.inputOff, [] { return TerminalPicture(kInputSize, false, true); });
    add(library.outputOn, [] { return TerminalPicture(kOutputSize, true, false); });
    add(library.outputOff, [] { return TerminalPicture(kOutputSize, false, false); });
    add(library.ledOn, [] { return LedPicture(true); });
    add(library.ledOff, [] { return LedPicture(false); });
    for (int modules = 1; modules <= 3; ++modules) {
        add(library.expansionBases[modules - 1], [modules] { return ExpansionBasePicture(modules); });
        add(library.modules[modules - 1], [modules] { return ModulePicture(modules); });
    }
    for (int button = 0; button < 3; ++button)
        add(library.analogPressed[button], [button] { return AnalogPressedPicture(button); });
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const int blocks = GeneratePictures(*out, "fbd_panel_pictures", "BlockStudio's relay front panel pictures.",
                                        "panel pictures", Pictures(BlockStudioLibrary()));
    if (blocks != 0)
        return blocks;
    std::vector<Picture> ladder = Pictures(LadderLibrary());
    ladder.push_back({LadderPanelPicture::Underline, "underline.bmp", UnderlinePicture, true});
    return GeneratePictures(*out, "ladder_panel_pictures", "RungStudio's relay front panel pictures.",
                            "panel pictures", ladder);
}
