// The comment-line tool puts a comment line at the clicked line with the
// four texts the row comment dialog gives; the lines below move down.
#include "view/CQM5LADDERView.h"

#include "core/CString.h"

#include <algorithm>
#include <cstring>

namespace {

const int kMostCommentLines = 500;

} // namespace

// A full display (800 lines or 500 comment lines) refuses without a word,
// like every refusal of the grid: no line would hold the one pushed out.
// The comment lines are counted from the flags, which Undo restores.
BOOL CQM5LADDERView::ApplyCommentLine(int line)
{
    if (m_nLineCount >= kMaxDisplayLines || CountCommentLines() >= kMostCommentLines)
        return FALSE;
    RefreshScrollSizes();
    RowCommentTexts texts;
    if (!m_pCellDialogs->EditRowComment(this, texts)) {
        RefreshScrollSizes();
        return FALSE;
    }
    ++m_nLineCount;
    ++m_nCommentLineCount;
    MoveCursorEntry(0, 1, TRUE);
    InsertDisplayLine(line);
    m_LineFlags[line] = 1;
    for (int i = 0; i < kCommentTextsPerLine; ++i) {
        const CString& text = texts.lines[i];
        const size_t length = std::min(size_t(text.GetLength()), size_t(kCommentTextSize - 1));
        std::memcpy(m_CommentText[line][i], text.c_str(), length);
    }
    return TRUE;
}
