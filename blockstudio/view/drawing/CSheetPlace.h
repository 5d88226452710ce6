#pragma once
// Where the sheet stands on screen while the frame's bars show or hide.
// The sheet is centred in its window, so a palette bar that takes room from
// the window would move it under the pointer. The view notes where each
// paint showed the sheet; when a bar then changes the window's size, the
// sheet keeps that place on screen for the window's new size: its offset
// in the window, or the scroll position when its edge lay above or left of
// the window. Any other change (the window resized, another zoom) lets the
// sheet be centred again.
#include "core/CPoint.h"
#include "core/CSize.h"

class CSheetPlace {
public:
    // A paint showed the sheet of the size with its top-left corner at the
    // screen point.
    void Seen(const CPoint& onScreen, const CSize& sheet);
    // The window changed for another reason than a bar: what was seen no
    // longer holds.
    void Forget();
    // The window now has its client area at `clientOrigin` (screen) with the
    // size `client`: keeps the sheet where it was last seen. FALSE when no
    // sheet of that size was seen; else `scroll` is the scroll position that
    // goes with the kept offset.
    bool Keep(const CPoint& clientOrigin, const CSize& client, const CSize& sheet, CPoint& scroll);
    // The kept offset of the sheet in a client area of the size; FALSE
    // when none is kept for it (the sheet is then centred).
    bool KeptOffset(const CSize& client, const CSize& sheet, CPoint& offset) const;

private:
    bool m_bSeen = false;
    CPoint m_ptSeen;       // screen point of the sheet's top-left corner
    CSize m_sizeSeen;      // the sheet's size then
    bool m_bKept = false;
    CSize m_sizeKeptClient;
    CSize m_sizeKeptSheet;
    CPoint m_ptKeptOffset;
};
