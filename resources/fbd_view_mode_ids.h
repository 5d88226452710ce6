/* Ids of the view's run modes, tool windows and Page Format. */
#pragma once

/* ---- Commands ------------------------------------------------------------ */
#define ID_PAUSE_SIMULATION       33056
#define ID_END_SIMULATION         33057
#define ID_HS_SETTINGS            33039 /* the 1 kHz input settings window */

/* ---- Texts --------------------------------------------------------------- */
#define IDS_REPLACE_POSITIONS     62116 /* asked when leaving the front panel */
#define IDS_PAGES_HIDE_BLOCKS     62129 /* Page Format would leave blocks outside */
#define IDS_STATUS_OFFLINE        62239 /* " OFFLINE" */

/* ---- Status panel: 64 buttons, entry i on button 1145 + i --------------- */
#define IDD_STATUS_PANEL          569
#define IDC_STATUS_BIT_FIRST      1145
#define IDC_STATUS_FRAME          1361

/* ---- Transfer progress --------------------------------------------------- */
#define IDD_PROGRESS              755
#define IDC_PROGRESS_TEXT         1281
#define IDC_PROGRESS_BAR          1282

/* ---- Page Format --------------------------------------------------------- */
#define IDD_PAGE_FORMAT           261
#define IDC_PAGES_DOWN            1002
#define IDC_PAGES_ACROSS          1006
