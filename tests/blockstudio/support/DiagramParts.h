#pragma once
// The parts the diagram fixtures build their diagrams from.
class CComment;
class CCommentList;
class CItemBase;
class CPinList;
class CTamblePCView;

// A new block of the type, not yet in any list. The palette makes no split
// points (the cutter does), so those are made here directly.
CItemBase* NewDiagramBlock(CTamblePCView& view, int type);
// Appends the pin of the owner, label and direction (0 input, 1 output)
// under the number given; returns that number.
int AppendPin(CPinList& pins, int number, const char* owner, int label, int direction);
// Appends a comment at (x, y) whose drawn box is 80 by 30 at zoom 1.
CComment& AppendComment(CCommentList& comments, int x, int y, const char* text);
