/* Ids of the simulation response table editor both editors' libraries carry:
 * the editor with its record tree and the page of one record. Plain #define
 * lines and comments, read by the resource scripts and by C++ code alike.
 * The texts come from each editor's own string table. */
#ifndef COMMON_TABLE_DIALOG_IDS_H
#define COMMON_TABLE_DIALOG_IDS_H

/* ---- Templates ------------------------------------------------------------ */
#define IDD_TABLE_EDITOR          225
#define IDD_TABLE_PAGE            5761

/* ---- The editor ----------------------------------------------------------- */
#define IDC_TABLE_TREE            1138
#define IDC_TABLE_FRAME           1198
#define IDC_TABLE_ADD             1199
#define IDC_TABLE_DELETE          1200

/* ---- The record page ------------------------------------------------------ */
#define IDC_RULE_SIGNAL1          1002
#define IDC_RULE_STATE1           1006
#define IDC_RULE_TEXT1            1007
#define IDC_RULE_TEXT2            1008
#define IDC_RULE_SIGNAL2          1009
#define IDC_RULE_TEXT3            1010
#define IDC_RULE_STATE2           1018
#define IDC_RULE_USE_SIGNAL2      1196
#define IDC_RULE_DELAY            1201
#define IDC_RULE_TARGET           1394
#define IDC_RULE_TARGET_STATE     1395
#define IDC_RULE_TITLE            1396

#endif /* COMMON_TABLE_DIALOG_IDS_H */
