/*
 * Resets the view's link state, then closes the port if open.
 */
#include "link/CLinkedView.h"

#include "link/CLinkPort.h"

void CLinkedView::DropLink(CLinkPort& port)
{
    SetLinked(FALSE);
    ForgetRunState();
    StopViewTimer(TIMER_LINK_POLL);
    if (port.IsOpen())
        port.Close();
}
