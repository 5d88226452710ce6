#pragma once
// What a print job puts on its pages besides the diagram itself: the
// blocks' vector symbols over their bitmaps on paper, the parameter list
// in its printed order and pages, and the HMI screen pages with their LCD
// characters. Reads the program from the view it prints.
#include "view/printing/ParamListPaging.h"

#include "core/CRect.h"

#include <deque>
#include <vector>

class CDC;
class CTamblePCView;

class CPrintedPages {
public:
    explicit CPrintedPages(CTamblePCView& view) : m_View(view) {}
    CPrintedPages(const CPrintedPages&) = delete;
    CPrintedPages& operator=(const CPrintedPages&) = delete;

    // ---- Printed block symbols (view/printing/ViewBlockSymbols.cpp) ----
    // On paper every block of the page gets a vector symbol over its bitmap;
    // only page, mx and s are read.
    void PrintBlockSymbols(CDC* pDC, int page, int originX, int originY, int scrollX, int scrollY, float mx,
                           float s);

    // ---- The parameter list (view/printing/ViewParamListPage.cpp) ----
    // The printed order of the blocks and its pages, made before the print
    // dialog shows the job's page count.
    void BuildParamListOrder();
    void PaginateParamList();
    // The lines m_nParamPageFirst .. m_nParamPageEnd - 1 of the parameter list.
    void PrintParamListPage(CDC* pDC, int rightMargin, int leftMargin, int topMargin, int bottomMargin,
                            CRect page, float scale);
    int m_nParamListPages = 0;     // parameter-list pages of the last preparation
    int m_nParamPageFirst = 0;     // list lines of the parameter-list page being printed
    int m_nParamPageEnd = 0;
    std::deque<int> m_ParamListOrder;            // indexes into the view's blocks
    std::vector<ParamListPage> m_ParamListPageRanges;

    // ---- Printed HMI screens (view/printing/ViewHmiPage.cpp) ----
    // HMI page h (1 or 2): the screens' names and LCD characters in a 4 x 4
    // table; glyph bitmaps while m_bBitmapPrint (preview), else the
    // printer font's characters.
    void PrintHmiPage(CDC* pDC, int h, int mxRight, int mxLeft, int myTop, int myBottom, CRect rect, float s);
    // kind 0 with a glyph code in value, or a 16 x 16 glyph code with its index.
    void PrintLcdGlyph(CDC* pDC, int x, int y, int kind, int value, float s);
    void PrintLcdGlyphBitmap(CDC* pDC, int x, int y, int kind, int value, float s);
    void PrintLcdGlyphText(CDC* pDC, int x, int y, int kind, int value, float s);
    void PrintWideLcdGlyph(CDC* pDC, int x, int y, int kind, int value, float s);
    void PrintStrokeGlyph(CDC* pDC, int x, int y, int code, float s);

private:
    CTamblePCView& m_View;
};
