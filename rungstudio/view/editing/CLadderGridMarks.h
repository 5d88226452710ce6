#pragma once
// What the mouse leaves on the grid besides the program: the press the
// drag marking starts from, the marked block of display lines, and which
// display lines show their element label. The view holds it as a part; the
// label flags belong to their display lines and move with them.
#include "grid/LadderGridLayout.h"

#include "core/CPoint.h"
#include "core/Types.h"

#include <cstring>

class CLadderGridMarks {
public:
    // Grid column and display line of the last left press in the grid; -1
    // once a drag has set the block's end.
    int m_nDownColumn = -1;
    int m_nDownLine = -1;
    // The pointer's last logical position over the view.
    CPoint m_ptPointer;
    // Display line under the pointer; -1 after a left press.
    int m_nClickLine = -1;
    // The grid's menu is open: a block mark chosen in it marks the line it
    // was opened on, from the Edit menu the cursor's line.
    BOOL m_bGridMenuOpen = FALSE;

    // Marked block of display lines (both ends included, in either order).
    BOOL m_bBlockStartSet = FALSE;
    BOOL m_bBlockEndSet = FALSE;
    int m_nBlockStart = -1;
    int m_nBlockEnd = -1;
    // The last block operation was a copy.
    BOOL m_bBlockCopied = FALSE;

    // Element labels by display line: shown while the pointer rests on the
    // coil cell, pinned by a click, and held hidden after an unpinning
    // click until the pointer moves once more.
    int m_LabelHover[kMaxDisplayLines] = {};
    int m_LabelPinned[kMaxDisplayLines] = {};
    int m_LabelHoverBlocked[kMaxDisplayLines] = {};

    void ResetGridMarks() { *this = CLadderGridMarks(); }
    void ClearBlockMarks()
    {
        m_nBlockStart = m_nBlockEnd = -1;
        m_bBlockStartSet = m_bBlockEndSet = FALSE;
    }
    BOOL IsBlockMarked() const { return m_bBlockStartSet; }
    void ClearLabelHover() { std::memset(m_LabelHover, 0, sizeof m_LabelHover); }
};
