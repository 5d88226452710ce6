/* Ids of editing the ladder grid with the mouse: the tool commands, undo
 * and redo, the block marks, the delete question and the pointer shapes of
 * the tools. Plain #define lines and comments, read by the resource scripts
 * and by C++ code alike. */
#ifndef RUNGSTUDIO_EDIT_IDS_H
#define RUNGSTUDIO_EDIT_IDS_H

/* ---- Commands ---------------------------------------------------------------- */
#define ID_LADDER_EDIT_UNDO       57643
#define ID_LADDER_EDIT_REDO       57644
#define ID_LADDER_MARK_BLOCK_END  32821
#define ID_LADDER_MARK_BLOCK_START 32822

/* Tools, by the element kind or tool they arm. */
#define ID_TOOL_Q                 32776
#define ID_TOOL_Y                 32778
#define ID_TOOL_M                 32780
#define ID_TOOL_T                 32782
#define ID_TOOL_C                 32784
#define ID_TOOL_R                 32786
#define ID_TOOL_G                 32788
#define ID_TOOL_I                 32789
#define ID_TOOL_D                 32790
#define ID_TOOL_X                 32791
#define ID_TOOL_H                 32792
#define ID_TOOL_Z                 32793
#define ID_TOOL_P                 32794
#define ID_TOOL_L                 32795
#define ID_TOOL_WIRE              32796
#define ID_TOOL_VERTICAL_LINK     32797
#define ID_TOOL_DELETE            32798
#define ID_TOOL_INSERT_ROW        32799
#define ID_TOOL_COMMENT_LINE      32800
#define ID_TOOL_S                 32862
#define ID_TOOL_AS                32864
#define ID_TOOL_MD                32865
#define ID_TOOL_PI                32866
#define ID_TOOL_MX                32867
#define ID_TOOL_AR                32868
#define ID_TOOL_N                 32869
#define ID_TOOL_DR                32880
#define ID_TOOL_MU                32882

/* View commands: panel and grid, display choices, the row layouts (the
 * legend's R and G list buttons carry the same two ids), the program's model,
 * comment lines, the row clipboard, the run and the relay's error state. */
#define ID_LADDER_PANEL_MODE      32771
#define ID_LADDER_SHOW_GRID       32772
#define ID_LADDER_SHOW_LEGEND     32802
#define ID_LADDER_SHOW_LABELS     32803
#define ID_LADDER_SHOW_CAPACITY   32804
#define ID_LADDER_SHOW_TOOLBARS   32810
#define ID_LADDER_SELECT_MODEL    32812
#define ID_LADDER_REMOVE_COMMENTS 32813
#define ID_LADDER_BLOCK_PASTE     32819
#define ID_LADDER_BLOCK_COPY      32820
#define ID_LADDER_BLOCK_CUT       32823
#define ID_LADDER_PAUSE_SIM       32861
#define ID_LADDER_DATA_REG_LIST   32870
#define ID_LADDER_ANALOG_OUTPUT   32872
#define ID_LADDER_COMPARE         32871
#define ID_LADDER_FOUR_CELLS      32877
#define ID_LADDER_SIX_CELLS       32878
#define ID_LADDER_READ_ERROR      32885
#define ID_LADDER_HEX_DISPLAY     32886
#define ID_LADDER_PRINT           57607
#define ID_LADDER_PRINT_PREVIEW   57609

/* The grid's context menu; its first pop-up is shown. */
#define IDR_LADDER_GRID_MENU      216

/* ---- Strings ------------------------------------------------------------------ */
#define IDS_LADDER_DELETE_LINE    61516   /* takes the display line number */
#define IDS_LADDER_DELETE_CAPTION 61517
#define IDS_LADDER_CAPTION        61519
#define IDS_LADDER_PASTE_NO_ROOM  61545   /* every "300" in it is shown as "200" */
#define IDS_LADDER_RELAY_ERROR_0  61743   /* 61743 + the relay's error digit 0-9 */
#define IDS_LADDER_SIX_CELLS_USED 61772   /* display lines 200-299 are in use */
#define IDS_LADDER_FOUR_CELLS_USED 61773  /* cells 3 or 4 are in use */
#define IDS_LADDER_RELAY_ERROR_ANY 61957  /* a reply that is no error digit (61774 is the Write command's 6-cell question) */

/* ---- Pointer shapes ----------------------------------------------------------- */
#define IDC_LADDER_SELECT         163
#define IDC_LADDER_LINK           165
#define IDC_LADDER_NO_LINK        166
#define IDC_LADDER_COMMENT        167
#define IDC_LADDER_NO_COMMENT     168
#define IDC_LADDER_COMMENT_EDIT   169
#define IDC_LADDER_WIRE           170
#define IDC_LADDER_NO_WIRE        171
#define IDC_LADDER_CONTACT_I      181
#define IDC_LADDER_NO_PLACE       182
#define IDC_LADDER_CONTACT_X      183
#define IDC_LADDER_CONTACT_Z      184
#define IDC_LADDER_CONTACT_Q      185
#define IDC_LADDER_CONTACT_Y      186
#define IDC_LADDER_CONTACT_C      187
#define IDC_LADDER_CONTACT_P      188
#define IDC_LADDER_CONTACT_D      189
#define IDC_LADDER_DELETE         190
#define IDC_LADDER_NO_DELETE      191
#define IDC_LADDER_CONTACT_L      192
#define IDC_LADDER_CONTACT_G      193
#define IDC_LADDER_CONTACT_H      194
#define IDC_LADDER_CONTACT_S      195
#define IDC_LADDER_CONTACT_M      196
#define IDC_LADDER_CONTACT_A      197
#define IDC_LADDER_COIL           198
#define IDC_LADDER_NO_COIL        199
#define IDC_LADDER_CONTACT_R      201
#define IDC_LADDER_CONTACT_T      203
#define IDC_LADDER_INSERT_ROW     208
#define IDC_LADDER_NO_INSERT_ROW  209
#define IDC_LADDER_CONTACT_N      238
/* The relay panel's second-function (cursor) mode. */
#define IDC_LADDER_PANEL_SHIFT    222
/* Over the relay panel's keys, terminals and analog buttons. */
#define IDC_LADDER_PANEL_PRESS    221

#endif
