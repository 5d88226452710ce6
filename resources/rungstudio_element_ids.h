/* Resource ids of RungStudio's element dialog: the dialog with its tabs, the
 * coil pages, the symbol name dialog and the analog operand pickers. Plain
 * numbers shared by the resource scripts and the C++ code; keep this file
 * to #define lines and comments. */
#ifndef RUNGSTUDIO_ELEMENT_IDS_H
#define RUNGSTUDIO_ELEMENT_IDS_H

/* ---- Dialogs --------------------------------------------------------------- */
#define IDD_ELEMENT_DIALOG        5762
#define IDD_ELEMENT_Q_PAGE        5764
#define IDD_ELEMENT_Y_PAGE        5765
#define IDD_ELEMENT_N_PAGE        5779
#define IDD_SYMBOL_TABLE          283
#define IDD_ANALOG_IN_PICKER      279
#define IDD_ANALOG_REG_PICKER     5783

/* The element dialog */
#define IDC_ELEMENT_TABS          1033

/* Controls every element page shares */
#define IDC_ELEMENT_NUMBER        1013   /* the element's number list */
#define IDC_ELEMENT_SYMBOL        1319   /* opens the symbol name dialog */

/* Coil pages: the number range and the coil function, in the radio order
 * normal, set, reset, toggle */
#define IDC_ELEMENT_RANGE         1014
#define IDC_COIL_NORMAL           1015
#define IDC_COIL_RESET            1016
#define IDC_COIL_SET              1017
#define IDC_COIL_TOGGLE           1018

/* Symbol name dialog */
#define IDC_SYMBOL_NAME           1169

/* Analog operand pickers */
#define IDC_PICKER_CODES          1289
#define IDC_PICKER_FIRST          1293
#define IDC_PICKER_SECOND         1294
#define IDC_PICKER_LABEL          1297
#define IDC_PICKER_THIRD          1298

/* ---- Bitmaps: the mode pictures of the element pages, 302 x 115, drawn by
 * resources/tools/LadderPagePictures.cpp ------------------------------------ */
#define IDB_ELEMENT_MODE_PASS     946   /* mode 0 of the timer and counter pages */

/* ---- Strings --------------------------------------------------------------- */
#define IDS_ELEMENT_DUPLICATE_PAIR 61663  /* first character, letter, two digits */
#define IDS_COUNTER_CHANNEL_TAKEN  61690  /* the channel */
#define IDS_COUNTER_OWN_INPUT      61717

#endif /* RUNGSTUDIO_ELEMENT_IDS_H */
