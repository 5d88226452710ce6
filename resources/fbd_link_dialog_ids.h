/* Ids of BlockStudio's link dialogs: station ID, display language and
 * options, with their texts; the Link Com Port, device address, station
 * search, password and clock dialogs both editors show are in
 * common_link_dialog_ids.h. */
#ifndef FBD_LINK_DIALOG_IDS_H
#define FBD_LINK_DIALOG_IDS_H

#include "common_link_dialog_ids.h"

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
#define IDS_LANGUAGE_CHARSET_FIRST 62650 /* 62650-62652: the LCD character sets */

#endif /* FBD_LINK_DIALOG_IDS_H */
