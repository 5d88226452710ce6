#pragma once
// The editor's own clipboard: one buffer for the whole process, so that a
// selection copied in one open program can be pasted into any other. It is
// not the desktop's clipboard and nothing of it outlives the process.
//
// Copy fills it with clones of the selected blocks, copies of their pins,
// the selected comments and the selected wires, and works out once which
// split points and wires a paste may make again: a wire only when both its
// blocks were copied, a split pair only with both halves and both end
// blocks. Every paste moves the buffer on, so pasting again lands further.
#include "blocks/CItemBase.h"
#include "diagram/CComment.h"
#include "diagram/CPin.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/CWire.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "core/Types.h"

#include <deque>
#include <memory>

extern std::deque<std::unique_ptr<CItemBase>> g_ClipItems;   // in selection order
extern std::deque<CPin> g_ClipPins;          // pins of the copied blocks, unlinked
extern std::deque<CComment> g_ClipComments;
extern std::deque<CWire> g_ClipWires;
extern std::deque<int> g_ClipSplitKeep;      // g_ClipItems indexes of pastable split points, ascending
extern std::deque<int> g_ClipWireKeep;       // g_ClipWires indexes of pastable wires, ascending
// Set by the first Cut or Copy that had something selected; never cleared.
extern int g_bClipHasContent;
// The user LCD characters of the program the last Copy of blocks came from.
extern BYTE g_ClipCharPoints[CProgramDiagram::kCharPointBytes];

// The block name a split point's label names: everything before a "/".
CString SplitLabelName(const CString& label);

// A copied block has the name.
BOOL ClipHasItemNamed(const CString& name);
// A copied wire starts (atSource) or ends at the block of that name.
BOOL ClipHasWireEnd(const CString& name, BOOL atSource);
// The split point at index k of g_ClipItems comes back with a paste: both
// points of its pair, the wire into the first, the wire out of the second
// and the blocks at both ends are in the buffer.
BOOL IsSplitPointPastable(int k);
// The wire at index k of g_ClipWires comes back with a paste: both its
// blocks are in the buffer, and a split point among them is pastable.
BOOL IsWirePastable(int k);
// Rebuilds g_ClipSplitKeep and g_ClipWireKeep from the buffer.
void RebuildClipKeepLists();

// Moves every block, pin, comment and wire bend of the buffer by (dx, dy),
// held so that the content's right edge stays left of one page width and
// its bottom edge within eight page heights.
void OffsetClipboard(int dx, int dy, int pageWidth, int pageHeight);
// The top-left corner of the buffer's blocks and comments.
CPoint ClipboardTopLeft();
