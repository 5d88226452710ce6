/*
 * Holds one process-wide pointer, null until set, which the setter overwrites without taking
 * ownership.
 */
#include "diagram/DrawingView.h"

namespace {
CProgramDiagram* s_pDrawingView = nullptr;
}

CProgramDiagram* GetDrawingView()
{
    return s_pDrawingView;
}

void SetDrawingView(CProgramDiagram* view)
{
    s_pDrawingView = view;
}
