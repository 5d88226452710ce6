/* Ids of the tool windows both editors show: the transfer progress window,
 * the status panel and the 1 kHz input settings window. Plain #define lines
 * and comments, read by the resource scripts and by C++ code alike. */
#ifndef COMMON_TOOL_WINDOW_IDS_H
#define COMMON_TOOL_WINDOW_IDS_H

/* ---- Status panel: 64 buttons, entry i on button 1145 + i --------------- */
#define IDD_STATUS_PANEL          569
#define IDC_STATUS_BIT_FIRST      1145
#define IDC_STATUS_FRAME          1361

/* ---- Transfer progress --------------------------------------------------- */
#define IDD_PROGRESS              755
#define IDC_PROGRESS_TEXT         1281
#define IDC_PROGRESS_BAR          1282

/* ---- 1 kHz input settings window ----------------------------------------- */
#define IDD_HS_INPUT_SETTINGS     784
#define IDC_HS_SETTING1           1003
#define IDC_HS_SETTING2           1007
#define IDC_HS_APPLY              1145

#endif
