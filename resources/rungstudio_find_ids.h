/* Ids of Find, Replace and the hit list of the ladder view. Plain #define
 * lines and comments, read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_FIND_IDS_H
#define RUNGSTUDIO_FIND_IDS_H

/* ---- Commands ---------------------------------------------------------------- */
#define ID_LADDER_FIND            57636
#define ID_LADDER_REPLACE         57641

/* ---- Find ---------------------------------------------------------------------- */
#define IDD_LADDER_FIND           217
#define IDC_FIND_MODE_COMMENT     1118
#define IDC_FIND_MODE_OPERAND     1163   /* first of the mode radio group */
#define IDC_FIND_UP               1165   /* first of the direction radio group */
#define IDC_FIND_DOWN             1166
#define IDC_FIND_NEXT             1167
#define IDC_FIND_OPERAND          1168
#define IDC_FIND_COMMENT          1169
#define IDC_FIND_ALL              1219
#define IDC_FIND_RESULTS          1221
#define IDC_FIND_UPPER_PART       1389   /* its bottom edge ends the dialog's upper part */

/* ---- Replace ------------------------------------------------------------------- */
#define IDD_LADDER_REPLACE        218
#define IDC_REPLACE_UP            1165   /* first of the direction radio group */
#define IDC_REPLACE_DOWN          1166
#define IDC_REPLACE_WHOLE         1172
#define IDC_REPLACE_OLD           1170
#define IDC_REPLACE_NEW           1171
#define IDC_REPLACE_ALL           1175

/* ---- Hit list -------------------------------------------------------------------- */
#define IDD_LADDER_HIT_LIST       517
#define IDC_HIT_LIST              1308

/* ---- Strings ------------------------------------------------------------------ */
#define IDS_FIND_NOT_FOUND        61533   /* then the text searched, then 61534 */
#define IDS_FIND_NOT_FOUND_END    61534
#define IDS_FIND_CAPTION          61535
#define IDS_FIND_NO_COMMENT       61536   /* then the comment, then 61534 */
#define IDS_FIND_BAD_NAME         61537   /* then the name, then 61538 */
#define IDS_FIND_BAD_NAME_END     61538
#define IDS_FIND_BAD_NAME_TITLE   61540   /* the title: 61537, 61540, 61538 */
#define IDS_FIND_NOT_ON_MODEL     61541   /* takes the operand's letter (%c) */
#define IDS_REPLACE_ASK           61543   /* takes the old and the new name */
#define IDS_REPLACE_CELL_REFUSES  61544   /* takes the old and the new name */
#define IDS_HIT_LIST_LINE         61645
#define IDS_FIND_RESULT_OPERAND   61655
#define IDS_FIND_RESULT_LINE      61656
#define IDS_HIT_LIST_DIFFERENCE   61711
#define IDS_HIT_LIST_KIND_1       61712   /* 61712 + kind - 1 for kinds 1 to 4 */
#define IDS_HIT_LIST_NONE         61726
#define IDS_HIT_LIST_NUMBER       61727

#endif
