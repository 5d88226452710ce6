/* Ids of BlockStudio's symbol table: its dialog, grid, in-place editor and
 * texts. Plain #define lines and comments, read by the resource script and
 * by C++ code alike. The command (ID_SYMBOL) is in fbd_app_ids.h. */
#ifndef FBD_SYMBOL_IDS_H
#define FBD_SYMBOL_IDS_H

#define IDD_SYMBOL                259
#define IDC_SYMBOL_EDIT           1003
#define IDC_SYMBOL_GRID           1116
#define IDS_SYMBOL_HEADING_LABELS 62234 /* "symbol", over the labels */
#define IDS_SYMBOL_HEADING_NAMES  62235 /* "label", over the names */
#define IDS_SYMBOL_CHANGED        62241 /* "Symbol has changed.\nDo you wish to apply it?" */
#define IDS_SYMBOL_BLOCK_GONE     63850 /* a block whose label was typed is no longer in the program */
#define IDS_SYMBOL_BLOCKS_GONE    63851 /* the same for several blocks */

#endif
