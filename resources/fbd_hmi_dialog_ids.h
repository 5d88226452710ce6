/* Ids of BlockStudio's HMI/Text editor and the user glyph dialog: templates,
 * controls, the pointer and texts (the short text dialog's and the cursor
 * bars' in common_hmi_dialog_ids.h). Plain #define lines and comments, read
 * by the resource scripts and by C++ code alike. */
#ifndef FBD_HMI_DIALOG_IDS_H
#define FBD_HMI_DIALOG_IDS_H

#include "common_hmi_dialog_ids.h"

/* ---- Templates ------------------------------------------------------------ */
#define IDD_HMI_TEXT_EDITOR       550
#define IDD_LCD_TEXT              777

/* ---- HMI/Text editor ------------------------------------------------------ */
#define IDC_HMI_SCREEN            1000
#define IDC_HMI_CLEAR_SCREEN      1117
#define IDC_HMI_BLOCK_LIST        1118
#define IDC_HMI_KIND_LIST         1131
#define IDC_HMI_EDIT_DISPLAY      1272
#define IDC_HMI_SHORT_SCREEN      1291
#define IDC_HMI_USER_GLYPHS       1315
#define IDC_HMI_PALETTE_CHARS     1318
#define IDC_HMI_SPARE_BUTTON      1319
#define IDC_HMI_PALETTE_WIDE      1321
#define IDC_HMI_PALETTE_USER      1322
#define IDC_HMI_EXIT              1337
#define IDC_HMI_SHORT_TEXT        1341
#define IDC_HMI_SHORT_TEXT_BUTTON 1342
#define IDC_HMI_SET_ANALOG        1367

/* ---- User glyph dialog ---------------------------------------------------- */
#define IDC_LCD_TEXT_EDIT         1316
#define IDC_LCD_TEXT_CLEAR        1319
#define IDC_LCD_TEXT_TAKE         1320

/* ---- The pointer ---------------------------------------------------------- */
#define IDCUR_HMI_HAND            552

/* ---- Texts ---------------------------------------------------------------- */
#define IDS_HMI_CLEAR_SCREEN      62253 /* "Are you sure to clear the Text?" */
#define IDS_HMI_CHANGED           62240 /* "HMI/Text has changed.\nDo you wish to apply it?" */
#define IDS_HMI_SHORT_TEXT_BAD    62428 /* a short-text screen holds a character its rows cannot show */
#define IDS_HMI_SHORT_TEXT_PAST   62427 /* short texts are for the first 20 screens only */

#endif /* FBD_HMI_DIALOG_IDS_H */
