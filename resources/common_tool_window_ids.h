/* Ids of the tool windows both editors show: the transfer progress window,
 * the status panel and the fast-input window. Plain #define lines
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

/* ---- Fast-input window: each editor's own template on these ids; Return
 * puts the focus on 1145 where the template has it (BlockStudio's Apply) -- */
#define IDD_HS_INPUT_SETTINGS     784
#define IDC_HS_SETTING1           1003
#define IDC_HS_SETTING2           1007
#define IDC_HS_RETURN_FOCUS       1145
#define IDC_HS_APPLY              1145

/* ---- Analog input and temperature tools (846, 892): channel k on the k-th
 * id; the ids of the editors' templates alike ----------------------------- */
#define IDD_ANALOG_INPUT_TOOL     846
#define IDD_ANALOG_TEMP_TOOL      892
#define IDC_ATOOL_SPIN1           1362
#define IDC_ATOOL_SPIN2           1363
#define IDC_ATOOL_SPIN3           1364
#define IDC_ATOOL_SPIN4           1365
#define IDC_ATOOL_SLIDER1         1146
#define IDC_ATOOL_SLIDER2         1147
#define IDC_ATOOL_SLIDER3         1148
#define IDC_ATOOL_SLIDER4         1149
#define IDC_ATOOL_EDIT1           1366
#define IDC_ATOOL_EDIT2           1004
#define IDC_ATOOL_EDIT3           1005
#define IDC_ATOOL_EDIT4           1006
#define IDC_ATOOL_SCALE_BUTTON    1384
#define IDC_ATOOL_SCALE_EDIT1     1385
#define IDC_ATOOL_SCALE_EDIT2     1386
#define IDC_ATOOL_SCALE_EDIT3     1387
#define IDC_ATOOL_SCALE_EDIT4     1388
#define IDC_ATOOL_NARROW_MARK     1389
#define IDC_ATOOL_SCALE_LABEL1    1390
#define IDC_ATOOL_SCALE_LABEL2    1391
#define IDC_ATOOL_SCALE_LABEL3    1392
#define IDC_ATOOL_SCALE_LABEL4    1393

#endif
