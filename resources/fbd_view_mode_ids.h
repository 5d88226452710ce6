/* Ids of the view's run modes, tool windows and Page Format. */
#pragma once
/* The status panel and the progress window are shared with the ladder editor. */
#include "common_tool_window_ids.h"

/* ---- Commands ------------------------------------------------------------ */
#define ID_PAUSE_SIMULATION       33056
#define ID_END_SIMULATION         33057
#define ID_HS_SETTINGS            33039 /* the 1 kHz input settings window */

/* ---- Texts --------------------------------------------------------------- */
#define IDS_REPLACE_POSITIONS     62116 /* asked when leaving the front panel */
#define IDS_PANEL_NOT_LINKED      62117 /* the panel's Write or Read without a relay */
#define IDS_PAGES_HIDE_BLOCKS     62129 /* Page Format would leave blocks outside */
#define IDS_STATUS_OFFLINE        62239 /* " OFFLINE" */

/* ---- Page Format --------------------------------------------------------- */
#define IDD_PAGE_FORMAT           261
#define IDC_PAGES_DOWN            1002
#define IDC_PAGES_ACROSS          1006
