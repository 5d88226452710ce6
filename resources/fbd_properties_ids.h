/* Ids of BlockStudio's block and comment properties: the small entry
 * dialog in which a comment's text is typed. Plain #define lines and
 * comments, read by the resource script and by C++ code alike. */
#ifndef FBD_PROPERTIES_IDS_H
#define FBD_PROPERTIES_IDS_H

#define IDD_POPUP_ENTRY           257
#define IDC_POPUP_TEXT            1004

#endif
