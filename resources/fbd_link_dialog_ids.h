/* Ids of BlockStudio's link dialogs: passwords, station ID, clock, display
 * language and options, with their texts; the Link Com Port, device address
 * and station search dialogs both editors show are in common_link_dialog_ids.h. */
#ifndef FBD_LINK_DIALOG_IDS_H
#define FBD_LINK_DIALOG_IDS_H

#include "common_link_dialog_ids.h"

/* ---- Password dialogs -------------------------------------------------- */
#define IDD_PASSWORD_CHANGE       751
#define IDD_NEW_PASSWORD          779
#define IDC_PASSWORD_OLD          1275
#define IDC_PASSWORD_NEW          1276
#define IDC_NEW_PASSWORD          1324

/* ---- Set ID: the station and the relay's system settings -------------- */
#define IDD_SET_ID                579
#define IDC_SETID_STATION         1004
#define IDC_SETID_STATION_SHOWN   1305
#define IDC_SETID_UNUSED_BUTTON   1304  /* kept disabled */
#define IDC_SETID_FLAG9           1314  /* ticked when the setting is 0 */
#define IDC_SETID_FLAG10          1306  /* radio group: values 1 and 2 */
#define IDC_SETID_FLAG10_TWO      1307
#define IDC_SETID_FLAG11          1328
#define IDC_SETID_COUNTER_RETAIN  1329
#define IDC_SETID_EXTENSION_FLAG  1330  /* ticked when the setting is 0 */
#define IDC_SETID_EXTENSION_UNITS 1331
#define IDC_SETID_KEYS_AS_INPUTS  1339
#define IDC_SETID_SWM1            1235
#define IDC_SETID_SWM2            1237
#define IDC_SETID_SWM3            1011  /* radio group: 0, 1 */
#define IDC_SETID_SWM3_ONE        1012
#define IDC_SETID_SWM4            1241  /* radio group: 0, 1 */
#define IDC_SETID_SWM4_ONE        1243
#define IDC_SETID_SCAN_DELAY_OFF  1294  /* radio group of setting 5: off, on */
#define IDC_SETID_SCAN_DELAY_ON   1267
#define IDC_SETID_SCAN_DELAY      1242  /* 6 to 90 */
#define IDC_SETID_SWM6            1244  /* radio group: 0, 1 */
#define IDC_SETID_SWM6_ONE        1246
#define IDC_SETID_MARKERS_NONE    1324  /* marker scan radio group: none, M, N */
#define IDC_SETID_MARKERS_M       1109
#define IDC_SETID_MARKERS_N       1299
#define IDC_SETID_MARKER_GROUP    1327
#define IDC_SETID_MARKER_TEXT     1302

/* ---- Set RTC: the relay's clock and daylight-saving rule --------------- */
#define IDD_SET_RTC               752
#define IDC_SETRTC_WEEKDAY        1006
#define IDC_SETRTC_YEAR           1009
#define IDC_SETRTC_MINUTE         1013
#define IDC_SETRTC_DAY            1014
#define IDC_SETRTC_MONTH          1015
#define IDC_SETRTC_DST_MODE       1269
#define IDC_SETRTC_RULE1          1270  /* the user rule: month, week, day, month, week */
#define IDC_SETRTC_RULE2          1271
#define IDC_SETRTC_RULE3          1272
#define IDC_SETRTC_RULE4          1273
#define IDC_SETRTC_RULE5          1274
#define IDC_SETRTC_HOUR           1278
#define IDC_SETRTC_NOW            1424

/* ---- Language of the relay's display ----------------------------------- */
#define IDD_MODULE_LANGUAGE       756
#define IDC_LANGUAGE_FIRST        1285  /* nine radio buttons 1285-1293: languages 1-8, further */
#define IDC_LANGUAGE_CHARSET      1414

/* ---- Options: the status pages the relay's keys skip -------------------- */
#define IDD_OPTION_MASK           2036
#define IDC_OPTION_BIT1           1298  /* bits 1-13 on the boxes 1298-1310 */

/* ---- Texts ------------------------------------------------------------- */
#define IDS_STATUS_ONLINE         62238 /* " ONLINE" */
#define IDS_LINKED                62430 /* shown when a relay linked */
#define IDS_MARKER_SCAN_GROUP     62449 /* the markers scanned, with the group's number */
#define IDS_SETRTC_SUNDAY         62600 /* 62600-62606: Sunday to Saturday */
#define IDS_SETRTC_DST_OFF        62610 /* 62610-62613: the daylight-saving modes */
#define IDS_SETRTC_JANUARY        62620 /* 62620-62631: January to December */
#define IDS_SETRTC_WEEK_FIRST     62640 /* 62640-62644: the weeks of a month */
#define IDS_LANGUAGE_CHARSET_FIRST 62650 /* 62650-62652: the LCD character sets */

#endif /* FBD_LINK_DIALOG_IDS_H */
