/* Ids of the link dialogs both editors show: the Link Com Port dialog, the
 * device IP address dialogs, the station search progress dialog, the
 * password dialogs and the relay clock dialog, with their texts. Plain
 * numbers shared by the resource scripts and the C++ code; keep this file
 * to #define lines and comments. */
#ifndef COMMON_LINK_DIALOG_IDS_H
#define COMMON_LINK_DIALOG_IDS_H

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

/* ---- The relay's password, asked when it refused the program's -------- */
#define IDD_PASSWORD              750   /* for Read, Write and Monitor */
#define IDC_PASSWORD_SKIP         1273  /* write without the relay's password */
#define IDC_PASSWORD              1274

/* ---- The relay's password changed, or given to a relay without one ---- */
#define IDD_PASSWORD_CHANGE       751
#define IDD_NEW_PASSWORD          779
#define IDC_PASSWORD_OLD          1275
#define IDC_PASSWORD_NEW          1276
#define IDC_NEW_PASSWORD          1324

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

/* ---- Texts ------------------------------------------------------------- */
#define IDS_PASSWORD_ERROR        62150 /* the relay refused a password */
#define IDS_PORT_OPEN_ALREADY     62207 /* "the port opened already!" */
#define IDS_NO_NETWORK_DEVICE     62448 /* caption of the device button when none answered */
#define IDS_BAD_IP_ADDRESS        62470 /* an IP address that is not four numbers 0-255 */
#define IDS_BAD_MAC_ADDRESS       62471 /* a MAC address that is not six hexadecimal pairs */
#define IDS_PORT_OPEN_FAILED      62472 /* the chosen port did not open, with its name */
#define IDS_SETRTC_SUNDAY         62600 /* 62600-62606: Sunday to Saturday */
#define IDS_SETRTC_DST_OFF        62610 /* 62610-62613: the daylight-saving modes */
#define IDS_SETRTC_JANUARY        62620 /* 62620-62631: January to December */
#define IDS_SETRTC_WEEK_FIRST     62640 /* 62640-62644: the weeks of a month */

#endif /* COMMON_LINK_DIALOG_IDS_H */
