#include "DrawingView.h"

namespace {
CTamblePCView* s_pDrawingView = nullptr;
}

CTamblePCView* GetDrawingView()
{
    return s_pDrawingView;
}

void SetDrawingView(CTamblePCView* view)
{
    s_pDrawingView = view;
}
