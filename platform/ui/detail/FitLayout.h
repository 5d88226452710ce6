#pragma once
// The controls of a dialog (or of a page laid in one) as the fit moves them.
// A control that needs more room grows into the free room beside it, else
// pushes the controls beside it (below it, when it grows in height) with
// whatever lies inside them, keeping the gap the template left between
// them; the group or frame around a control grows to keep its margin beyond
// it, pushing its own neighbours in turn, so nothing leaves its group and
// nothing lands on another control. Push buttons of one row or column stay
// in line, and groups whose edges lined up still do. A text that heads a
// control (above it, its left edge at the control's or centred over it)
// moves with the control, and keeps clear of what grows or moves beside it
// as any other text does, by taking the control along; a text that grows
// keeps clear of the control beside it. A group box's caption taller than
// the template's line of text moves what lies under it down. The dialog then grows
// to hold its controls with the margin it kept beyond them, and the buttons
// at its right or bottom edge keep their place against that edge.
#include "core/CRect.h"
#include "core/CSize.h"

#include <vector>

class CWnd;

class CFitLayout {
public:
    // `textLine`: the height the dialog's template gave a line of text (a
    // group box's caption), in pixels; 0 where it is not known.
    explicit CFitLayout(CWnd& dialog, int textLine = 0);

    // Each control to the size that shows its whole text, as the backend
    // measures it; nothing where it cannot.
    void FitTexts();
    // The control grows by `growth` to the right and down, moving what it
    // must; nothing when the dialog has no such control.
    void Grow(const CWnd& control, CSize growth);
    // Moves the controls that moved and grows the dialog to hold them with
    // the margin it kept beyond them; TRUE when the dialog grew.
    BOOL Apply();
    // The same with `margin` beyond them, where they reach further than
    // before; elsewhere the dialog keeps its size.
    BOOL ApplyKeeping(CSize margin);
    // The same for a dialog fitted before: where `grow`, it grows to hold
    // its controls with `margin` beyond them, else it keeps its size.
    BOOL Apply(CSize margin, BOOL grow);

    // TRUE when a control measured `fitting` needs more room than it has,
    // or its text would end too close to the control beside it.
    static BOOL Outgrows(CWnd& control, CSize fitting);

    // How far the shown controls reached before and after the fit.
    CSize ReachBefore() const;
    CSize ReachAfter() const;

private:
    // A control grows up to this gap before the control beside it, when
    // the template left more; a tighter gap stays as it was.
    static constexpr int kSpacing = 6;
    // Buttons of a row at most this far apart move to the dialog's edge
    // together.
    static constexpr int kButtonCluster = 12;
    // A run of buttons whose margins to the left and right differ by no more
    // than this stood in the middle of the dialog.
    static constexpr int kCentredRow = 8;
    // A text heads the control below it when it lies at most this far above
    // it, its left edge or its middle within kHeadingAlign of the control's.
    static constexpr int kHeadingGap = 10;
    static constexpr int kHeadingAlign = 2;
    // The least room between the end of a text and the control beside it.
    static constexpr int kTextClearance = 4;

    struct Placed {
        CWnd* control = nullptr;
        CRect origin;        // drawn, as the fit found it
        CRect rect;          // the layer's rectangle now
        CSize fitting;
        int drawnHeight = 0; // a combo box is drawn without its list
        int container = -1;  // the innermost control around it; -1 the dialog
        BOOL pushButton = FALSE;
        BOOL text = FALSE;
        BOOL shown = FALSE;
        int heading = -1;       // the text that heads it (or its column)
        BOOL centred = FALSE;   // that text is centred over it
        BOOL heads = FALSE;     // it heads a control, and moves only with it
    };

    CRect Drawn(size_t index) const;
    BOOL SameContainer(size_t a, size_t b) const;
    BOOL Inside(size_t index, size_t around) const;
    BOOL InRow(size_t a, size_t b) const;
    BOOL InColumn(size_t a, size_t b) const;
    int MarginRight(size_t container) const;
    int MarginBottom(size_t container) const;
    void FindContainers();
    void FindHeadings();
    int TextEndClearance(size_t index) const;
    int Moved(size_t index) const;
    void FollowHeading(size_t index);
    void TakeHeadedAlong(size_t index);
    void KeepButtonsInLine();
    void KeepGroupEdgesInLine();
    void KeepCaptionsClear();
    BOOL HoldsUnderCaption(size_t group) const;

    void GrowRight(size_t index, int right);
    void GrowDown(size_t index, int bottom);
    void ShiftRight(size_t index, int shift);
    void ShiftDown(size_t index, int shift);
    void PushBeside(size_t index);
    void PushBelow(size_t index);
    void HoldInContainer(size_t index);

    BOOL IsEdgeButton(size_t index) const;
    void BottomRowShifts(CSize reach, int growth, std::vector<int>& shifts) const;
    void KeepButtonsAtEdges(CSize growth);
    void KeepOffOthers(std::vector<CSize>& shifts) const;
    void KeepSpansWhole(int growth);
    CSize Reach(BOOL before) const;
    CSize WithinWorkArea(CSize holding) const;
    BOOL ApplyHolding(CSize wanted);

    CWnd& m_dialog;
    int m_textLine;
    std::vector<Placed> m_placed;
};
