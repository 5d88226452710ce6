/* Resource and command ids of BlockStudio's application shell: the frames,
 * their menus, toolbars and status bar, the About box and the message
 * dialogs. Plain numbers shared by the resource scripts and the C++ code;
 * keep this file to #define lines and comments. */
#ifndef FBD_APP_IDS_H
#define FBD_APP_IDS_H

/* ---- Frames -------------------------------------------------------------- */
#define IDR_MAINFRAME          128   /* main frame: title, menu, accelerators, toolbar */
#define IDR_FBDTYPE            129   /* document template: descriptor, menu of an open program */

/* ---- Toolbars (each with a picture strip of the same id) ------------------ */
#define IDR_TOOLBAR_START      128   /* shown while no program is open */
#define IDR_TOOLBAR_EDIT       131   /* tools and run modes */
#define IDR_TOOLBAR_FILE       634   /* file, clipboard, printing */
#define IDR_TOOLBAR_PALETTES   133   /* bottom: palette switches */
#define IDR_TOOLBAR_CONSTANTS  135   /* bottom: constants and connectors palette */
#define IDR_TOOLBAR_LOGIC      137   /* bottom: logic block palette */
#define IDR_TOOLBAR_FUNCTION   139   /* bottom: function block palette */

/* ---- Dialogs --------------------------------------------------------------- */
#define IDD_ABOUTBOX           100
#define IDD_CONFIRM            775
#define IDD_QUERY              778
#define IDC_QUERY_NO           1323
#define IDC_ABOUT_TITLE        1001
#define IDC_ABOUT_TEXT         1002

/* ---- Status bar indicators ------------------------------------------------- */
#define ID_INDICATOR_OFFLINE   59141
#define ID_INDICATOR_FILE      59143
#define ID_INDICATOR_STATUS    59144
#define ID_INDICATOR_MODEL     59145
#define ID_INDICATOR_VERSION   59146
#define ID_INDICATOR_PAGE      59147
#define ID_INDICATOR_FREE      59148

/* ---- Commands of the application and the frames ---------------------------- */
#define ID_FILE_NEW_FBD        32773
#define ID_FILE_CLOSE_ALL      32774
#define ID_HELP_TOPICS         32817
#define ID_LANGUAGE_FULL       33040
#define ID_LANGUAGE_SIMPLIFIED 33041

/* ---- Commands of the diagram view that menus and toolbars offer ------------ */
#define ID_SELECT_MODEL        32776
#define ID_KEY_PAD             32777
#define ID_FBD_VIEW            32778
#define ID_EDIT_DELETE_ITEMS   32779
#define ID_HMI_TEXT            32782
#define ID_SYMBOL              32783
#define ID_PROPERTIES          32785
#define ID_MONITOR             32786
#define ID_RUN                 32788
#define ID_STOP                32789
#define ID_QUIT                32790
#define ID_READ                32791
#define ID_WRITE               32792
#define ID_SET_RTC             32793
#define ID_MODULE_LANGUAGE     32794
#define ID_PASSWORD            32795
#define ID_LINK_COM_PORT       32796
#define ID_GRID_DOT            32804
#define ID_ALIGN_UP            32808
#define ID_ALIGN_DOWN          32809
#define ID_ALIGN_LEFT          32810
#define ID_ALIGN_RIGHT         32811
#define ID_ZOOM_OUT            32819
#define ID_ZOOM_IN             32820
#define ID_IO_STATUS           32821
#define ID_PARAMETERS_LIST     32831
#define ID_SIMULATOR           32833
#define ID_SELECT_TOOL         32868
#define ID_CONNECT_TOOL        32869
#define ID_BAR_CONSTANTS       32870
#define ID_BAR_LOGIC           32871
#define ID_BAR_FUNCTION        32872
#define ID_CUTTER_TOOL         32873
#define ID_COMMENT_TOOL        32875
#define ID_ZOOM_BACK           32917
#define ID_PAGE_FORMAT         32918
#define ID_SET_ID              32920
#define ID_TITLE_BLOCK         32922
#define ID_STATUS_PANEL        32970
#define ID_SET_ANALOG          33054
#define ID_TABLE_EDITOR        33055
#define ID_BAR_ALL             33069
#define ID_OPTION_MASK         33070

/* Edit menu commands of the diagram view (the class library's own by number). */
#define ID_DELETE_ALL_COMMENTS 32818
#define ID_EDIT_DELETE         32874 /* the menu entry; the Delete key sends ID_EDIT_DELETE_ITEMS */
#define ID_EDIT_SELECT_ALL     57642
#define ID_EDIT_UNDO           57643
#define ID_EDIT_REDO           57644

/* Palette tools: the block type each one places. */
#define ID_TOOL_INPUT          32878
#define ID_TOOL_AINPUT         32879
#define ID_TOOL_OUTPUT         32880
#define ID_TOOL_MARKER         32881
#define ID_TOOL_XINPUT         32883
#define ID_TOOL_YOUTPUT        32884
#define ID_TOOL_HMI            32885
#define ID_TOOL_PWM            32886
#define ID_TOOL_DATALINK       32887
#define ID_TOOL_AND            32888
#define ID_TOOL_ANDEDGE        32889
#define ID_TOOL_NAND           32890
#define ID_TOOL_NANDEDGE       32891
#define ID_TOOL_OR             32892
#define ID_TOOL_NOR            32893
#define ID_TOOL_XOR            32894
#define ID_TOOL_NOT            32895
#define ID_TOOL_PULSE          32896
#define ID_TOOL_RISING         32899
#define ID_TOOL_FALLING        32900
#define ID_TOOL_TIMER          32901
#define ID_TOOL_RTC            32906
#define ID_TOOL_COUNTER        32907
#define ID_TOOL_ACOMPARE       32908
#define ID_TOOL_HSINPUT        32921
#define ID_TOOL_RS             32971
#define ID_TOOL_HIGH           32977
#define ID_TOOL_LOW            32978
#define ID_TOOL_NMARKER        33016
#define ID_TOOL_SHIFT          33038
#define ID_TOOL_ZINPUT         33050
#define ID_TOOL_VINPUT         33053
#define ID_TOOL_AS             33058
#define ID_TOOL_MD             33059
#define ID_TOOL_PID            33060
#define ID_TOOL_MX             33062
#define ID_TOOL_AR             33063
#define ID_TOOL_AT             33064
#define ID_TOOL_AQ             33065
#define ID_TOOL_MU             33066
#define ID_TOOL_DR             33067
#define ID_TOOL_BL             33068

/* ---- Strings of the application shell ---------------------------------------- */
#define IDS_MISSING_FILES      62104 /* "Can not  find the relative files,You should reinstall QM5!" */
#define IDS_FILE_MODIFIED      62148 /* "The file Modified!" and "Do you want to save it?" */
#define IDS_LEAVE_SIMULATION   62154 /* closing while simulating */
#define IDS_LEAVE_MONITORING   62155 /* closing while monitoring */
#define IDS_VERSION_LABEL      62194 /* "Ver:1.5" */
#define IDS_LANGUAGE_RESTART   62242
#define IDS_CANNOT_OPEN_KIND   62243 /* "Can Not Open This Kind of File!" */
#define IDS_MESSAGE_CAPTION    62244 /* "Message" */
#define IDS_SHELL_OPEN_KEY     62285 /* shell open command key of the document type */
#define IDS_SHELL_OPEN_PROGRAM 62286 /* the program, after the program directory */
#define IDS_SHELL_DDE_KEY      62287 /* shell DDE application key */
#define IDS_HELP_BOOK          62288 /* help book and DDE application name */
#define IDS_MODEL_FILE_BASE    62289 /* model files, after the program directory */
#define IDS_OPEN_FILTER        62290 /* "FBD Files (*.tbk)|*.tbk|" */
#define IDS_LANGUAGE_KEY       62291 /* where the language choice is stored */
#define IDS_MODEL_SPEC_NAME    62293 /* model description file name */

#endif /* FBD_APP_IDS_H */
