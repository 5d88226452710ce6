/* Ids of BlockStudio's clipboard commands and the diagram's context menus.
 * Plain numbers shared by the resource scripts and the C++ code; keep this
 * file to #define lines and comments. */
#ifndef FBD_CLIPBOARD_IDS_H
#define FBD_CLIPBOARD_IDS_H

/* ---- Context menus of the diagram (their first pop-up is shown) ------------ */
#define IDR_SHEET_MENU         183   /* a right press on empty sheet */
#define IDR_SELECTION_MENU     185   /* a right press on a block, comment or selected wire */

/* ---- Commands (the class library's own by number) ------------------------- */
#define ID_EDIT_COPY           57634
#define ID_EDIT_CUT            57635
#define ID_EDIT_PASTE          57637
#define ID_PASTE_HERE          32916

/* ---- Strings --------------------------------------------------------------- */
#define IDS_BLOCK_OVER_RANGE   61564 /* a paste the model has no room for */

#endif
