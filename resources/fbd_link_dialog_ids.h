/* Ids of BlockStudio's link dialogs: the Link Com Port dialog, the device IP
 * address dialogs and the station search progress dialog, with their texts. */
#ifndef FBD_LINK_DIALOG_IDS_H
#define FBD_LINK_DIALOG_IDS_H

/* ---- Link Com Port ----------------------------------------------------- */
#define IDD_LINK_COM_PORT         522
#define IDC_LINK_RANGE_FROM       1003  /* first station number searched */
#define IDC_LINK_RANGE_TO         1007  /* last station number searched */
#define IDC_LINK_DISCONNECT       1141
#define IDC_LINK_DEVICE_LABEL     1245
#define IDC_LINK_PORT             1311  /* serial ports, then "TCPIP" */
#define IDC_LINK_DEVICE           1312  /* MAC texts of the devices found */
#define IDC_LINK_DEVICE_IP        1313  /* the chosen device's line; opens its IP dialog */
#define IDC_LINK_TRANSPORT_SERIAL 1314  /* transport radio group: serial, TCP/IP */
#define IDC_LINK_TRANSPORT_TCPIP  1319
#define IDC_LINK_SET_DEVICE_IP    1317
#define IDC_LINK_SEARCH_OFF       1332  /* station search radio group: off, on */
#define IDC_LINK_SEARCH_ON        1333
#define IDC_LINK_PORT_FRAME       1406
#define IDC_LINK_SEARCH_FRAME     1407
#define IDC_LINK_RANGE_LABEL      1408
#define IDC_LINK_RANGE_DASH       1409
#define IDC_LINK_NETWORK_FRAME    1410

/* ---- Device IP address dialogs ----------------------------------------- */
#define IDD_IP_ADDRESS            281
#define IDD_SET_DEVICE_IP         282
#define IDC_DEVICE_IP             1315  /* IP address control */
#define IDC_DEVICE_NAME           1316
#define IDC_DEVICE_MAC            1318

/* ---- Station search ---------------------------------------------------- */
#define IDD_COMM_PROGRESS         789
#define IDC_COMM_PROGRESS_BAR     1327

/* ---- Password dialogs -------------------------------------------------- */
#define IDD_PASSWORD              750   /* the relay's password, for Read, Write and Monitor */
#define IDD_PASSWORD_CHANGE       751
#define IDD_NEW_PASSWORD          779
#define IDC_PASSWORD_SKIP         1273  /* write without the relay's password */
#define IDC_PASSWORD              1274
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
#define IDS_PORT_OPEN_ALREADY     62207 /* "the port opened already!" */
#define IDS_STATUS_ONLINE         62238 /* " ONLINE" */
#define IDS_LINKED                62430 /* shown when a relay linked */
#define IDS_NO_NETWORK_DEVICE     62448 /* caption of the device button when none answered */
#define IDS_MARKER_SCAN_GROUP     62449 /* the markers scanned, with the group's number */
#define IDS_SETRTC_SUNDAY         62600 /* 62600-62606: Sunday to Saturday */
#define IDS_SETRTC_DST_OFF        62610 /* 62610-62613: the daylight-saving modes */
#define IDS_SETRTC_JANUARY        62620 /* 62620-62631: January to December */
#define IDS_SETRTC_WEEK_FIRST     62640 /* 62640-62644: the weeks of a month */
#define IDS_LANGUAGE_CHARSET_FIRST 62650 /* 62650-62652: the LCD character sets */
#define IDS_BAD_IP_ADDRESS        62470 /* an IP address that is not four numbers 0-255 */
#define IDS_BAD_MAC_ADDRESS       62471 /* a MAC address that is not six hexadecimal pairs */
#define IDS_PORT_OPEN_FAILED      62472 /* the chosen port did not open, with its name */

#endif /* FBD_LINK_DIALOG_IDS_H */
