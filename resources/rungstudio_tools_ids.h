/* Ids of the ladder view's operand list window. Plain #define lines and
 * comments, read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_TOOLS_IDS_H
#define RUNGSTUDIO_TOOLS_IDS_H

/* ---- Commands ---------------------------------------------------------------- */
#define ID_LADDER_OPERAND_LIST    32774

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

#endif /* RUNGSTUDIO_TOOLS_IDS_H */
