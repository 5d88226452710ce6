/* Ids of the ladder view's run tool windows (the I/O status tool, the
 * simulation analog tool; the analog input and temperature tools take the
 * shared ids of common_tool_window_ids.h), the Set Analog dialog, the row
 * comment dialog and the high-speed input window. Plain #define lines and
 * comments, read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_SIM_TOOL_IDS_H
#define RUNGSTUDIO_SIM_TOOL_IDS_H

/* ---- Commands ------------------------------------------------------------ */
#define ID_LADDER_SET_ANALOG      32815

/* ---- Texts: the analog input tool's scale button ------------------------- */
#define IDS_LADDER_SCALE_HIDE     61619  /* the second scale is active */
#define IDS_LADDER_SCALE_SHOW     61620

/* ---- I/O status tool: operand n of a family on first + n - 1 ------------- */
#define IDD_LADDER_IO_STATUS      555
#define IDC_LIO_I_FIRST           1145
#define IDC_LIO_X_FIRST           1157
#define IDC_LIO_Z_FIRST           1184
#define IDC_LIO_M_FIRST           1216
#define IDC_LIO_N_FIRST           3100
#define IDC_LIO_M_PAGE            1131
#define IDC_LIO_N_PAGE            1408

/* ---- Simulation analog tool: channel c (0-3) on first + c ---------------- */
#define IDD_LADDER_SIM_ANALOG     2000
#define IDC_LSA_EDIT_FIRST        2001
#define IDC_LSA_SPIN_FIRST        2005
#define IDC_LSA_SLIDER_FIRST      2009
#define IDC_LSA_ON_FIRST          2013   /* 2013 + 2c: ON (9.80 V), 2014 + 2c: OFF (4.99 V) */
#define IDC_LSA_LAST              2020

/* ---- Set Analog: input k (1-8) gain on 1139 + 2(k-1), offset on 1140 + 2(k-1) */
#define IDD_LADDER_SET_ANALOG     214
#define IDC_SET_ANALOG_GAIN1      1139
#define IDC_SET_ANALOG_OFFSET1    1140

/* ---- Row comment: its four lines ----------------------------------------- */
#define IDD_ROW_COMMENT           169
#define IDC_ROW_COMMENT_LINE1     1042
#define IDC_ROW_COMMENT_LINE2     1044
#define IDC_ROW_COMMENT_LINE3     1010
#define IDC_ROW_COMMENT_LINE4     1011

/* ---- High-speed input window (784; its edits on the shared ids of
 * common_tool_window_ids.h) --------------------------------------------- */
#define IDC_LADDER_HS_APPLY       1208

#endif
