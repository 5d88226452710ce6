/* Resource ids of RungStudio's relay link: the texts of the transaction and
 * the device dialogs. Plain numbers shared by the resource scripts and the
 * C++ code; keep this file to #define lines and comments. */
#ifndef RUNGSTUDIO_LINK_IDS_H
#define RUNGSTUDIO_LINK_IDS_H

/* Device commands of the view. */
#define ID_LADDER_SET_RTC           32814
#define ID_LADDER_PASSWORD          32816
#define ID_LADDER_MODULE_LANGUAGE   32817
#define ID_LADDER_OPTION_MASK       32884
#define ID_LADDER_SYSTEM_SETTINGS   32818

/* The system settings dialog: the station number and the relay's system
 * settings, with the marker range's text (one number). */
#define IDD_LADDER_SET_ID           223
#define IDC_LSETID_STATION_SHOWN    1194
#define IDC_LSETID_STATION          1195
#define IDC_LSETID_XW_SELECTOR      1197
#define IDC_LSETID_XW_OPTION0       1199
#define IDC_LSETID_SW_CHOICE3       1200
#define IDC_LSETID_SW_CHOICE3_2     1201
#define IDC_LSETID_SW_CHOICE3_3     1202
#define IDC_LSETID_KEEP_MARKERS     1203
#define IDC_LSETID_SW_OPTION5       1204
#define IDC_LSETID_SW_OPTION4       1205
#define IDC_LSETID_XW_OPTION1       1206
#define IDC_LSETID_UNUSED_BUTTON    1207
#define IDC_LSETID_SWM_CHOICE1      1235
#define IDC_LSETID_SWM_CHOICE2      1237
#define IDC_LSETID_SWM_OPTION       1241
#define IDC_LSETID_SWM_OPTION_2     1243
#define IDC_LSETID_SWM_VALUE        1242
#define IDC_LSETID_UNSIGNED         1244
#define IDC_LSETID_SIGNED           1245
#define IDC_LSETID_SWM_CHOICE3      1011
#define IDC_LSETID_SWM_CHOICE3_2    1012
#define IDC_LSETID_SWM_VALUE_OFF    1294
#define IDC_LSETID_SWM_VALUE_ON     1267
#define IDC_LSETID_MARKERS_NONE     1324
#define IDC_LSETID_MARKERS_M        1109
#define IDC_LSETID_MARKERS_N        1299
#define IDC_LSETID_MARKER_TEXT      1302
#define IDC_LSETID_MARKER_SPAN      1327
#define IDS_LADDER_MARKER_RANGE     61775

/* Texts of the relay's error codes 1-8 (61575-61582). */
#define IDS_LADDER_RELAY_ERROR_1    61575
#define IDS_LADDER_RELAY_ERROR_8    61582
/* Error code 'A' and the station number read's refusals. */
#define IDS_LADDER_ID_ERROR         61584
#define IDS_LADDER_REPLACE_STATION  61585
/* The seven entries of the display language dialog's list (61950-61956). */
#define IDS_LADDER_CHARACTER_SET_1  61950
/* IDS_LADDER_MONITOR_ERROR (61586, rungstudio_ids.h): the relay does not answer. */

/* The Link command (ID_LADDER_LINK_COM_PORT, rungstudio_ids.h) and its dialogs (templates in common_link_dialogs.rc). */
#define IDS_LADDER_PORT_NOT_OPENED   61588
#define IDS_LADDER_RELAY_LINKED      61705
#define IDS_LADDER_NO_NETWORK_RELAY  61753

#endif
