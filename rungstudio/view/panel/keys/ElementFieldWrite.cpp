// OK on an element page's field: written into the element's record.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

void CLadderRelayPanel::WriteElementField()
{
    m_view.m_nPanelEdit = 3;
}
