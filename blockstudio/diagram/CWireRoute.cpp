// The four default bends a wire gets when it is printed or paged before the
// view has routed it.
#include "diagram/CWire.h"

#include "diagram/CPinList.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/InputStagger.h"

#include <algorithm>

void CWire::AddDefaultPoints(const Ends& ends, const CProgramDiagram& diagram)
{
    const bool sourceIsInput = ends.source->m_nDirection == 0;
    const CPin& input = sourceIsInput ? *ends.source : *ends.target;
    const CPin& output = sourceIsInput ? *ends.target : *ends.source;

    const int turnX = input.m_nX - InputStagger(input, diagram.m_Items);
    const int midY = (input.m_nY + output.m_nY) / 2;
    const int midX = (turnX + output.m_nX) / 2;

    // From the output's side.
    CPoint route[kRoutePoints];
    if (turnX == output.m_nX) {
        std::fill(std::begin(route), std::end(route), CPoint(turnX, midY));
    } else if (input.m_nY == output.m_nY) {
        std::fill(std::begin(route), std::end(route), CPoint(midX, output.m_nY));
    } else if (turnX < output.m_nX) {
        route[0] = route[1] = CPoint(output.m_nX, midY);
        route[2] = route[3] = CPoint(turnX, midY);
    } else {
        route[0] = route[1] = CPoint(midX, output.m_nY);
        route[2] = route[3] = CPoint(midX, input.m_nY);
    }

    // The bends are listed from the source's side, which is the input's side
    // of a wire drawn from an input.
    if (sourceIsInput)
        std::reverse(std::begin(route), std::end(route));
    m_points.insert(m_points.end(), std::begin(route), std::end(route));
}
