/* Ids of the window layer's test resources, shared by fixture.rc and the tests. */
#ifndef UI_FIXTURE_IDS_H
#define UI_FIXTURE_IDS_H

#define IDR_MAIN 128
#define IDR_DOC 129
#define IDR_MAIN_EX 130
#define IDR_POINTER 140
#define IDD_SETTINGS 200
#define IDD_CLASSIC 201
#define IDD_PAGE 202

#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_RATIO 1003
#define IDC_ENABLED 1004
#define IDC_SPEED_SLOW 1005
#define IDC_SPEED_MEDIUM 1006
#define IDC_SPEED_FAST 1007
#define IDC_PORT 1008
#define IDC_LEVEL 1009
#define IDC_LABEL 1010
#define IDC_PAGE_TEXT 1011
#define IDC_PAGE_LIST 1012
#define IDC_PAGE_NOTES 1013

#define ID_VIEW_GRID 32800
#define ID_VIEW_ZOOM 32801
#define ID_TOOL_RUN 32802
#define ID_INDICATOR_MODE 32900

/* Values of the style and key names the script uses. */
#define FIX_WS_POPUP 0x80000000
#define FIX_WS_CHILD 0x40000000
#define FIX_WS_CAPTION 0x00C00000
#define FIX_WS_SYSMENU 0x00080000
#define FIX_WS_GROUP 0x00020000
#define FIX_WS_TABSTOP 0x00010000
#define FIX_DS_MODALFRAME 0x80
#define FIX_BS_AUTOCHECKBOX 0x3
#define FIX_BS_AUTORADIOBUTTON 0x9
#define FIX_CBS_DROPDOWNLIST 0x3
#define FIX_ES_AUTOHSCROLL 0x80
#define FIX_ES_MULTILINE 0x4
#define FIX_TBS_AUTOTICKS 0x1
#define FIX_VK_F1 0x70

#endif
