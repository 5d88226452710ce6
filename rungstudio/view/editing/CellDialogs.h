#pragma once
// The dialogs the grid's editors open, behind one seam of the view, so that
// the editors can be driven without them. The view starts with
// CLadderCellDialogs; a test puts its own stand-in in place.
#include "grid/ElementParamArea.h"
#include "grid/LadderGridLayout.h"

#include "core/CString.h"
#include "core/Types.h"

class CWnd;
class CQM5LADDERDoc;

// The four texts of a comment line, at most 51 characters each.
struct RowCommentTexts {
    CString lines[kCommentTextsPerLine];
};

// A contact cell in and out: letter, two hexadecimal digits, connector; the
// relay setting the dialog edits for Z contacts in and out; the operand's
// comment out.
struct ContactExchange {
    char cell[kCellWidth] = {};
    int nZSetting = 0;
    CString comment;
};

// What the element dialog starts from: the cell as it was, the kind,
// function character and number to show, and a copy of the program's
// parameter tables. The kind, function character and number come back.
struct ElementExchange {
    CQM5LADDERDoc* pDoc = nullptr;
    int nCellKind = 0;
    char chCellLetter = ' ';
    int nCellNumber = 0;
    int nRow = 0;
    int nKind = 0;
    int nFunctionChar = kNormalCoilFunction;
    int nNumber = 1;
    BYTE abParamArea[kParamAreaSize] = {};
};

class CCellDialogs {
public:
    virtual ~CCellDialogs() = default;
    // Each edits what it is given; TRUE when the user accepted it.
    virtual BOOL EditRowComment(CWnd* parent, RowCommentTexts& texts) = 0;
    virtual BOOL EditContactOperand(CWnd* parent, ContactExchange& contact) = 0;
    // parent is the ladder view whose program the dialog edits.
    virtual BOOL EditElement(CWnd* parent, ElementExchange& element) = 0;
};

// The editor's own dialogs.
class CLadderCellDialogs : public CCellDialogs {
public:
    BOOL EditRowComment(CWnd* parent, RowCommentTexts& texts) override;
    // parent is the ladder view whose program the cell belongs to.
    BOOL EditContactOperand(CWnd* parent, ContactExchange& contact) override;
    BOOL EditElement(CWnd* parent, ElementExchange& element) override;
};
