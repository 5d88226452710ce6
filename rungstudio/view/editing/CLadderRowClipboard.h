#pragma once
// The view's own clipboard of whole display lines: beside the program rows
// of a copied or cut block (the program's m_ClipText and m_ClipLink, packed
// at the row width they were taken with), every line's flag and four
// comment texts. It lives only in the view; a row layout switch empties
// it, as its rows would no longer fit.
#include "grid/LadderGridLayout.h"

#include "core/Types.h"

#include <cstring>

class CLadderRowClipboard {
public:
    // The last block operation was a cut; the clipboard holds a block.
    BOOL m_bBlockCut = FALSE;
    BOOL m_bClipboardFull = FALSE;

    int m_nClipLineCount = 0;
    BYTE m_ClipLineFlags[kMaxDisplayLines] = {};
    char m_ClipCommentText[kMaxDisplayLines][kCommentTextsPerLine][kCommentTextSize] = {};
    int m_nClipRowCount = 0;
    // Characters of a clipboard row: the row width when the block was taken.
    int m_nClipRowWidth = 0;

    void ResetRowClipboard()
    {
        m_bBlockCut = m_bClipboardFull = FALSE;
        m_nClipLineCount = m_nClipRowCount = m_nClipRowWidth = 0;
        std::memset(m_ClipLineFlags, 0, sizeof m_ClipLineFlags);
        std::memset(m_ClipCommentText, 0, sizeof m_ClipCommentText);
    }
};
