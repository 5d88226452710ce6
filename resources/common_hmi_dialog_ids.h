/* Ids of the HMI screen editors' pieces both editors' libraries carry: the
 * short text dialog, the LCD cursor bars and the glyph cell cursor bars.
 * Plain #define lines and comments, read by the resource scripts and by C++
 * code alike. */
#ifndef COMMON_HMI_DIALOG_IDS_H
#define COMMON_HMI_DIALOG_IDS_H

/* ---- Short text dialog ---------------------------------------------------- */
#define IDD_SHORT_TEXT            273
#define IDC_SHORT_TEXT_EDIT       1341

/* ---- Cursor bars: under an LCD cell, under a user glyph cell ---------------- */
#define IDB_HMI_CURSOR_ON         513
#define IDB_HMI_CURSOR_OFF        514
#define IDB_GLYPH_SLOT_CURSOR_ON  768
#define IDB_GLYPH_SLOT_CURSOR_OFF 769

#endif /* COMMON_HMI_DIALOG_IDS_H */
