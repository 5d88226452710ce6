/* Resource ids of SuiteLauncher: its resource library SuiteLauncher and the
 * picture built into the program. The class library's own commands by
 * number: 57600 New, 57601 Open, 57616 recent files, 57664 About, 57665
 * Exit. Shared by the resource scripts and the program. */
#ifndef LAUNCHER_IDS_H
#define LAUNCHER_IDS_H

#define IDD_LAUNCHER_ABOUT      100   /* About box */
#define IDR_LAUNCHER_FRAME      128   /* template string, menu, toolbar, accelerators, icon */
#define IDB_LAUNCHER_PICTURE    138   /* the window's picture, 338 x 184, in the program */

#define IDC_TILE_NEW_LADDER     140
#define IDC_TILE_NEW_FBD        141
#define IDC_TILE_OPEN_LADDER    142
#define IDC_TILE_OPEN_FBD       143

#define ID_HELP_HOW_TO          32771
#define ID_NEW_FBD              32772
#define ID_NEW_LADDER           32773

#define IDS_LAUNCHER_APP_TITLE  57344

#endif /* LAUNCHER_IDS_H */
