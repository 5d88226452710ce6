/* Ids of the ladder view's operand list window and the texts of its
 * simulation response table editor (templates and controls in
 * common_table_dialog_ids.h). Plain #define lines and
 * comments, read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_TOOLS_IDS_H
#define RUNGSTUDIO_TOOLS_IDS_H

/* ---- Commands ---------------------------------------------------------------- */
#define ID_LADDER_OPERAND_LIST    32774
#define ID_LADDER_TABLE_EDITOR    32859

/* ---- Operand list window ------------------------------------------------------- */
#define IDD_OPERAND_LIST          135
#define IDC_OPERAND_CATEGORY      999
#define IDC_OPERAND_LIST          1004
#define IDC_LABEL_NAMES           1117   /* first of the label radio group */
#define IDC_LABEL_COMMENTS        1118
#define IDC_LABEL_BOTH            1119
#define IDC_OPERAND_APPLY         1145

/* ---- Column headings of the operand list ---------------------------------------- */
#define IDS_OPERAND_COMMENT       61447
#define IDS_OPERAND_USED          61448
#define IDS_OPERAND_NAME          61655   /* shared with the Find list */
#define IDS_OPERAND_STATE         61683

/* ---- Texts of the simulation response table editor -------------------------- */
#define IDS_TABLE_RECORD_NAME     61651   /* before a record's number */
#define IDS_TABLE_LIMIT           61652
#define IDS_TABLE_ROOT            61653
#define IDS_TABLE_SETTINGS        61654   /* after the number in the page's title */
#define IDS_TABLE_ON              61958   /* the states of the page's lists */
#define IDS_TABLE_OFF             61959

#endif /* RUNGSTUDIO_TOOLS_IDS_H */
