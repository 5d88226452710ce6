/* Ids of RungStudio's HMI text screen editor and its user glyph dialog:
 * templates, controls and texts (the cursor bars' and the short text
 * dialog's in common_hmi_dialog_ids.h). Plain #define lines and comments,
 * read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_HMI_IDS_H
#define RUNGSTUDIO_HMI_IDS_H

/* ---- The command that opens the editor ---------------------------------- */
#define ID_LADDER_HMI_TEXT        32773

/* ---- Templates ------------------------------------------------------------ */
#define IDD_LADDER_HMI_TEXT       211
#define IDD_LADDER_LCD_TEXT       215

/* ---- HMI text screen editor ------------------------------------------------ */
#define IDC_HMI_SCREEN_TABS       1124
#define IDC_HMI_TIMER_LIST        1126
#define IDC_HMI_COUNTER_LIST      1127
#define IDC_HMI_CLOCK_LIST        1128
#define IDC_HMI_COMPARE_LIST      1129
#define IDC_HMI_INPUT_LIST        1130
#define IDC_HMI_MARKER_LIST       1131
#define IDC_HMI_EXP_INPUT_LIST    1132
#define IDC_HMI_KEY_LIST          1133
#define IDC_HMI_SCREEN_OPTION     1134
#define IDC_HMI_SET_ANALOG_BTN    1135
#define IDC_HMI_PHONE_EDIT        1136
#define IDC_HMI_PHONE_BUTTON      1137
#define IDC_HMI_CLEAR_BUTTON      1138
#define IDC_HMI_PALETTE_CHAR      1155
#define IDC_HMI_PALETTE_FIXED     1156
#define IDC_HMI_PALETTE_OWN       1157
#define IDC_HMI_HIDDEN_NOTE       1158
#define IDC_HMI_OWN_GLYPHS        1159
#define IDC_HMI_DATA_REG_LIST     1289
#define IDC_HMI_DATA_REG_FORM     1290
#define IDC_HMI_ANALOG_FAMILY     1304
#define IDC_HMI_ANALOG_LIST       1305

/* ---- User glyph dialog ----------------------------------------------------- */
#define IDC_LADDER_GLYPH_CLEAR    1158
#define IDC_LADDER_GLYPH_TEXT     1161
#define IDC_LADDER_GLYPH_CONVERT  1162

/* ---- Texts (the save question 61622, its caption 61456 and the refusal of
 * a file 61457, also shown for a Big5 table that is not whole, are in
 * rungstudio_ids.h) ---------------------------------------------------------- */
#define IDS_HMI_FORM_SET          61526 /* the field forms of the operand combos */
#define IDS_HMI_FORM_LINE         61527
#define IDS_HMI_FORM_SHORT        61528
#define IDS_HMI_FORM_VALUE        61529
#define IDS_HMI_FORM_COMPARE      61530
#define IDS_HMI_FORM_SETTING      61531
#define IDS_HMI_CLEAR_QUESTION    61532 /* clear the shown screen? */
#define IDS_HMI_PHONE_REFUSED     61709 /* phone screens are H01 to H14 only */
#define IDS_HMI_PHONE_BAD         61710 /* phone screen %d holds what it cannot show */

#endif /* RUNGSTUDIO_HMI_IDS_H */
