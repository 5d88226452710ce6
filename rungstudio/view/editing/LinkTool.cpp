// The vertical link tool joins a row to the row above at the right end of
// the cell left of the clicked gap; a second click at the same gap parts
// them again. The connectors of both cells carry the junction: 13 joins
// upwards, 3 downwards, 5 both ways.
#include "view/CQM5LADDERView.h"

namespace {

BOOL IsBlankOrZero(char c)
{
    return c == ' ' || c == 0;
}

} // namespace

BOOL CQM5LADDERView::ApplyLinkTool(int gap)
{
    const int cell = gap - 3;
    m_Link[cell + 2] = kLinkToRowAbove;
    char& connector = m_Text[gap];
    switch (connector) {
    case kConnectorLinkDown:
        connector = kConnectorLinkBoth;
        break;
    case kConnectorLinkBoth:
        connector = kConnectorLinkDown;
        m_Link[cell + 2] = 0;
        break;
    case kConnectorLinkUp:
        connector = m_Text[cell + 2] != ' ' ? kConnectorWire : kConnectorNone;
        m_Link[cell + 2] = 0;
        break;
    default:
        connector = kConnectorLinkUp;
        break;
    }
    char& above = m_Text[gap - g_RowWidth];
    switch (above) {
    case kConnectorLinkUp:
        above = kConnectorLinkBoth;
        break;
    case kConnectorLinkBoth:
        above = kConnectorLinkUp;
        break;
    case kConnectorLinkDown:
        above = IsBlankOrZero(m_Text[cell - g_RowWidth]) ? kConnectorNone : kConnectorWire;
        break;
    default:
        above = kConnectorLinkDown;
        break;
    }
    m_Link[cell] = m_Link[cell + 1] = 0;
    return TRUE;
}
