#pragma once
// The view whose diagram is being drawn or printed. Blocks, wires and comments
// read its page counts, flags and value tables while they draw themselves; the
// view sets it before it draws or prints, and a test sets it directly.

class CProgramDiagram;

CProgramDiagram* GetDrawingView();
void SetDrawingView(CProgramDiagram* view);
