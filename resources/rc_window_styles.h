/* Window style bits and key codes by name for the resource scripts, which
 * windres compiles without the platform's headers. Values are those the
 * window layer reads (platform/ui/WinDefs.h). Keep this file to #define
 * lines and comments. */
#ifndef RC_WINDOW_STYLES_H
#define RC_WINDOW_STYLES_H

#define RC_WS_POPUP        0x80000000
#define RC_WS_CHILD        0x40000000
#define RC_WS_VISIBLE      0x10000000
#define RC_WS_CAPTION      0x00C00000
#define RC_WS_SYSMENU      0x00080000
#define RC_WS_GROUP        0x00020000
#define RC_WS_TABSTOP      0x00010000
#define RC_DS_MODALFRAME   0x00000080
#define RC_DS_CENTER       0x00000800
#define RC_SS_ICON         0x00000003
#define RC_SS_CENTER       0x00000001
#define RC_BS_DEFPUSHBUTTON 0x00000001

#define RC_DIALOG_STYLE    (RC_DS_MODALFRAME | RC_WS_POPUP | RC_WS_CAPTION | RC_WS_SYSMENU)

#define RC_VK_DELETE       0x2E
#define RC_VK_F1           0x70
#define RC_VK_F5           0x74

#endif /* RC_WINDOW_STYLES_H */
