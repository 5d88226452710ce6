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
#define IDD_ELEMENT_C_PAGE        5772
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

/* Analog operand fields: the marker coil field's family list and number */
#define IDC_MARKER_NUMBER         1232
#define IDC_MARKER_FAMILY         1233

/* Counter page */
#define IDC_COUNTER_MODE          1019   /* modes 0 to 8 */
#define IDC_COUNTER_MODE_TEXT     1020
#define IDC_COUNTER_MODE_RANGE    1043
#define IDC_COUNTER_PRESET_KIND   1026   /* preset, or the on threshold in mode 8 (slot 2) */
#define IDC_COUNTER_PRESET_NUMBER 1003
#define IDC_COUNTER_PRESET        1009
#define IDC_COUNTER_OFF_KIND      1037   /* off threshold, mode 8 (slot 3) */
#define IDC_COUNTER_OFF_NUMBER    1007
#define IDC_COUNTER_OFF           1036
#define IDC_COUNTER_GATE_KIND     1025   /* gate time, mode 8 (slot 1) */
#define IDC_COUNTER_GATE_NUMBER   1230
#define IDC_COUNTER_GATE          1045
#define IDC_COUNTER_DIRECTION     1029   /* direction contact, or the high-speed input */
#define IDC_COUNTER_DIRECTION_NUMBER 1030
#define IDC_COUNTER_RESET         1031
#define IDC_COUNTER_RESET_NUMBER  1032
#define IDC_COUNTER_DIRECTION_LABEL 1058
#define IDC_COUNTER_COUNT         1008   /* live count */
#define IDC_COUNTER_GATE_ELAPSED  1035   /* live elapsed gate time */
#define IDC_COUNTER_WINDOW_GROUP  1021   /* the frequency window's controls, mode 8 only */
#define IDC_COUNTER_OFF_LABEL     1046
#define IDC_COUNTER_GATE_LABEL    1047
#define IDC_COUNTER_ELAPSED_LABEL 1041
#define IDC_COUNTER_NOTE          1211
#define IDC_COUNTER_PICTURE       1218   /* left and top of the mode picture */
#define IDC_COUNTER_PICTURE_FRAME 1212   /* its width and bottom */
#define IDC_COUNTER_PICTURE_TOP   1214   /* its top */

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
#define IDB_COUNTER_MODE_FIRST    954   /* counter modes 1 to 8: 954 to 961 */

/* ---- Strings --------------------------------------------------------------- */
#define IDS_ELEMENT_MODE_PASS     61459  /* mode 0 of the timer and counter pages */
#define IDS_COUNTER_MODE_FIRST    61468  /* counter modes 1 to 8: 61468 to 61475 */
#define IDS_COUNTER_HIGH_SPEED_INPUT 61627
#define IDS_COUNTER_DIRECTION     61628
#define IDS_COUNTER_NOTE          61640
#define IDS_ELEMENT_DUPLICATE_PAIR 61663  /* first character, letter, two digits */
#define IDS_COUNTER_CHANNEL_TAKEN  61690  /* the channel */
#define IDS_COUNTER_OWN_INPUT      61717

#endif /* RUNGSTUDIO_ELEMENT_IDS_H */
