#pragma once
// Drawing tools for the block symbols: black lines and text on white, with
// the body of a block that is on filled in the colour of its state. Works in
// the pixels of the bitmap; pin positions are given in diagram units of the
// block and mapped to the pixel row that the stretched bitmap shows there.
#include <cairo.h>

#include <initializer_list>
#include <utility>
#include <vector>

enum class SymbolState { Normal, Simulation, Monitoring };

class SymbolPainter {
public:
    using Points = std::vector<std::pair<double, double>>;

    // unitsHigh: the block's height in diagram units (60, 120; 24 for split
    // points), which the bitmap's pixel height is stretched to.
    SymbolPainter(cairo_t* cr, int width, int height, int unitsHigh, SymbolState state);

    // Centre of the pixel row that shows diagram offset `units` once the
    // bitmap is stretched to the block's size.
    double PinY(int units) const;

    // Body shapes, filled in the state colour and outlined in black.
    void Box();
    void InputFlag(double top, double bottom);
    void OutputTerminal(double top, double bottom);
    void Shape(const Points& outline);

    // Pin stubs from the bitmap's edges to the body.
    void InputStubs(std::initializer_list<int> units);
    void InputStubsEvery(int step, int count);
    void OutputStubs(std::initializer_list<int> units);
    void NegatedOutput(int units);

    enum class Font { Bold, NarrowBold };
    void Text(const char* text, double cx, double cy, double size, Font font = Font::Bold);

    // Small pictures drawn inside a body.
    void Line(const Points& points, double width = 1.5);
    void Arrow(double x, double yFrom, double yTo);
    void Clock(double cx, double cy, double r);
    void Edge(double cx, double cy, double size, bool rising);

    static constexpr double kBodyLeft = 5;
    static constexpr double kBodyRight = 43;
    double CentreX() const { return (kBodyLeft + kBodyRight) / 2; }

private:
    void FillAndOutline();
    void SetBlack();

    cairo_t* m_cr;
    int m_nWidth;
    int m_nHeight;
    double m_dScale;
    SymbolState m_state;
};
