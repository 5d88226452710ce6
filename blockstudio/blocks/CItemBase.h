#pragma once
// Base of every block of a function block diagram. It holds what all blocks
// share (type, texts, position, pins, run-time value, print pages, selection
// and display flags) and does the common work: drawing a block on screen and
// on paper, working out the print pages it falls on, and the hit tests of the
// mouse handling. Each block kind derives from it; most keep its drawing.
#include "diagram/CDiagramMapping.h"
#include "blocks/CDib.h"
#include "blocks/SymbolBitmaps.h"

#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CDC;
class CProgramDiagram;

class CItemBase : public CObject {
    DECLARE_SERIAL(CItemBase)

public:
    // Extent of a symbol: its size in diagram units and the size of its
    // bitmap in pixels.
    struct SymbolFrame {
        int width;
        int height;
        int bitmapWidth;
        int bitmapHeight;
    };
    static constexpr SymbolFrame kSquareFrame{60, 60, 48, 48};   // most blocks
    static constexpr SymbolFrame kTallFrame{60, 120, 48, 96};    // PID, MX, AR

    // What one drawing of a block shows besides its label and name: the
    // symbol bitmap and, below the symbol, a text in blue (a live value or a
    // summary of the parameters; "\n" breaks lines; empty for none).
    struct BlockLook {
        UINT symbolId;
        CString textBelow;
        SymbolFrame frame = kSquareFrame;
        bool textInBlue = true;   // else in the device context's text colour
    };

    CItemBase();
    ~CItemBase() override = default;

    // A new block of the same class with the same type, pin count, scale,
    // position and texts, and nothing of the original's run-time state. The
    // base class has nothing to copy and gives nullptr; the caller owns the
    // result.
    virtual CItemBase* Clone() const;

    virtual void SetName(CString name);
    virtual void SetLabel(CString label);
    virtual void SetExtraText(CString text);

    // Draws the block on screen: texts, the symbol of its current state and
    // the selection marks.
    virtual void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                      const CProgramDiagram& diagram);
    // Draws the block on a printer page; the symbol goes through m_Dib.
    virtual void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                       const CProgramDiagram& diagram);

    // The diagram point lies on the block (right and bottom edges excluded).
    BOOL HitTest(int x, int y) const;
    // The diagram rectangle, in any corner order, shares area with the
    // block's outline (rubber-band selection).
    BOOL IntersectsRect(RECT rc) const;

    // The symbol bitmap's state on screen and on paper. On paper an active
    // block outside simulation shows the monitoring symbol whatever its
    // monitoring flag holds.
    SymbolState GetScreenSymbolState() const;
    SymbolState GetPrintSymbolState() const;

    CDib m_Dib;               // the symbol bitmap while the block is printed
    float m_fScale;           // kept and copied; no drawing uses it
    int m_bSelected;
    int m_nType;              // block type code
    CString m_strName;        // unique; pins and wires refer to the block by it
    CString m_strLabel;       // drawn above the name when not empty
    CString m_strExtra;       // third text: parameter summary of some blocks
    int m_nX;                 // top-left corner of the symbol, diagram units
    int m_nY;
    int m_nPrevValue;         // value of the previous simulation scan
    int m_nValue;             // output state or value in simulation and monitoring
    int m_bEvaluated;         // simulation: this scan's value is final
    int m_bEvaluating;        // simulation: the block is being evaluated
    int m_nPinCount;          // inputs and outputs together
    CPoint m_ptScreen;        // device position of the symbol's corner, last drawing
    int m_nPage;              // print page of the symbol's corner, from 1
    int m_nPageBelow;         // further pages the symbol may reach; 0 for none
    int m_nPrintPage;         // the page being printed
    int m_nPageRight;
    int m_nPageBelowRight;
    int m_bPrinting;          // drawing is shifted to the page being printed
    int m_nPageWidth;         // copies of the page size stored by the view
    int m_nPageHeight;
    int m_bSimShow;           // simulation runs: active symbols in simulation colours
    int m_bMonitorShow;       // monitoring runs: active symbols in monitoring colours

protected:
    // The whole drawing of a block on screen or on paper: page bookkeeping,
    // label and name, symbol, the text below and the selection marks. Block
    // kinds that draw themselves build their look and hand it here.
    void DrawLook(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                  const BlockLook& look, const CProgramDiagram& diagram);
    void PrintLook(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                   const BlockLook& look, const CProgramDiagram& diagram);

    // A copy of this block made by the class's constructor, carrying the
    // common fields a clone keeps (type, pin count, scale, position and the
    // three texts). Clone overrides start from it and add their own stored
    // fields; run-time state stays at the constructor's values.
    template <class Block>
    Block* NewCopy() const
    {
        Block* copy = new Block;
        static_cast<CItemBase*>(copy)->CopyCommonFields(*this);
        return copy;
    }

    // The building blocks of the drawings above, for block kinds whose
    // layout differs (split points). BeginDrawing records the device
    // position and the print pages, and gives the mapping to use (shifted to
    // the printed page).
    CDiagramMapping BeginDrawing(int originX, int originY, int scrollX, int scrollY, float zoom,
                                 const CProgramDiagram& diagram);
    void DrawTexts(CDC* dc, const CDiagramMapping& map) const;
    // A text in the block font, centred over `width` units from the block's
    // x, with its top `yOffset` units below the block's y.
    void DrawCentredText(CDC* dc, const CDiagramMapping& map, const CString& text, int width,
                         int yOffset) const;
    // A text in blue (or in the text colour in force) with its top-left
    // corner at the symbol's lower left.
    void DrawTextBelow(CDC* dc, const CDiagramMapping& map, const CString& text,
                       const SymbolFrame& frame = kSquareFrame, bool inBlue = true) const;
    void DrawSymbolBitmap(CDC* dc, const CDiagramMapping& map, UINT bitmapId,
                          const SymbolFrame& frame = kSquareFrame) const;
    void PrintSymbolBitmap(CDC* dc, const CDiagramMapping& map, UINT bitmapId,
                           const SymbolFrame& frame = kSquareFrame);
    void DrawSelectionMarks(CDC* dc, const CDiagramMapping& map,
                            const SymbolFrame& frame = kSquareFrame) const;

private:
    void CopyCommonFields(const CItemBase& original);
    void RenderLook(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                    const BlockLook& look, bool onPaper, const CProgramDiagram& diagram);
    void UpdatePages(int originX, int originY, float zoom, const CProgramDiagram& diagram);
    CDiagramMapping MappingForPrintedPage(int originX, int originY, int scrollX, int scrollY,
                                          float zoom, const CProgramDiagram& diagram) const;
    CRect HitBox() const;
    CRect OutlineBox() const;
};
