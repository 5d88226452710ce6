/* Ids of the simulation's tool windows: the analog channels tool, the V
 * slider, the analog input and temperature tools and the I/O status
 * window, with the commands that show them. */
#pragma once

/* The analog input and temperature tools' ids both editors share. */
#include "common_tool_window_ids.h"

/* ---- Commands ------------------------------------------------------------ */
#define ID_SIM_ANALOG_TOOL        2022  /* the analog channels tool */
#define ID_ANALOG_TOOL            33046 /* the analog input tool, Ai05 to Ai08 */
#define ID_ANALOG_TEMP_TOOL       34002 /* the temperature tool, AT01 to AT04 */

/* ---- Texts --------------------------------------------------------------- */
#define IDS_SCALE_SHOW            62326 /* the input tool's scale button: second scale off */
#define IDS_SCALE_HIDE            62327 /* the same with the second scale shown */

/* ---- Analog channels tool: channel c (0-3) on ids first + c -------------- */
#define IDD_SIM_ANALOG_TOOL       2000
#define IDC_SIMTOOL_EDIT_FIRST    2001
#define IDC_SIMTOOL_SPIN_FIRST    2005
#define IDC_SIMTOOL_SLIDER_FIRST  2009
#define IDC_SIMTOOL_PRESET_FIRST  2013  /* 2013 + 2c: 9.80 V, 2014 + 2c: 4.99 V */
#define IDC_SIMTOOL_PRESET_LAST   2020
#define IDC_SIMTOOL_LAMP_FIRST    2030  /* 2030 + 2c lit when on, 2031 + 2c when off */

/* ---- V slider ------------------------------------------------------------- */
#define IDD_VSLIDER               568
#define IDC_VSLIDER_SLIDER        1146
#define IDC_VSLIDER_SPIN          1231
#define IDC_VSLIDER_RANGE         1233
#define IDC_VSLIDER_EDIT          1234

/* ---- I/O status window: operand n of a family on first + n - 1 ---------- */
#define IDD_IO_STATUS             555
#define IDC_IOS_I_FIRST           1145
#define IDC_IOS_X_FIRST           1157
#define IDC_IOS_Z_FIRST           1184
#define IDC_IOS_M_FIRST           1216
#define IDC_IOS_Q_FIRST           1245
#define IDC_IOS_Y_FIRST           1253
#define IDC_IOS_N_FIRST           3100
#define IDC_IOS_M_BANK            1407
#define IDC_IOS_N_BANK            1408
