#pragma once
// The pens and fonts of one printed page, made for the page's resolution
// and deleted with it.
#include "view/printing/LadderPageUnits.h"

#include "core/CString.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"

struct LadderPrintTools {
    explicit LadderPrintTools(const LadderPageUnits& units);

    CPen thin;     // frames, wires, links
    CPen thick;    // contact plates, coil circles
    CFont small;   // title block, row numbers, listing
    CFont bold;    // titles, operand texts and comments, comment lines
    CFont hmi;     // the HMI screens' labels
};

// A text of the resource library by its id.
CString PrintString(UINT id);

// Colours of the ladder pages' texts.
constexpr COLORREF kOperandCommentColour = 0xFF0000;
constexpr COLORREF kCommentLineColour = 0x027382;
