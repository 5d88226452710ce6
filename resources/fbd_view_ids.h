/* Ids of the diagram view's own strings. */
#pragma once

#define IDS_LINK_REFUSED_TIP        62332 /* tool tip: the link rules refuse this connection */
#define IDS_LINK_LOOP_TIP           62333 /* tool tip: the connection would close a loop */
#define IDS_PANEL_OWNER_MISSING     62723 /* internal error: program editing names a block the diagram lacks */
