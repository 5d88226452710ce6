#pragma once
// The dialogs the grid's editors open, behind one seam of the view, so that
// the editors can be driven without them. The view starts with
// CLadderCellDialogs; a test puts its own stand-in in place.
#include "grid/LadderGridLayout.h"

#include "core/CString.h"
#include "core/Types.h"

class CWnd;

// The four texts of a comment line, at most 51 characters each.
struct RowCommentTexts {
    CString lines[kCommentTextsPerLine];
};

class CCellDialogs {
public:
    virtual ~CCellDialogs() = default;
    // Edits the texts of a comment line; TRUE when the user accepted them.
    virtual BOOL EditRowComment(CWnd* parent, RowCommentTexts& texts) = 0;
};

// The editor's own dialogs. The row comment dialog comes with the element
// dialogs; until then a comment line cannot be written and is cancelled.
class CLadderCellDialogs : public CCellDialogs {
public:
    BOOL EditRowComment(CWnd*, RowCommentTexts&) override { return FALSE; }
};
