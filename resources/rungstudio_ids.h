/* Resource ids of RungStudio's application shell and document: the model
 * files, the Select Model dialog, the message dialogs and the texts of the
 * file commands. Plain numbers shared by the resource scripts and the C++
 * code; keep this file to #define lines and comments. */
#ifndef RUNGSTUDIO_IDS_H
#define RUNGSTUDIO_IDS_H

/* ---- Dialogs --------------------------------------------------------------- */
#define IDD_LADDER_SELECT_MODEL   132
#define IDD_LADDER_MESSAGE        158
#define IDD_LADDER_CONFIRM        775

/* Select Model */
#define IDC_LSM_MODEL_LIST        1001
#define IDC_LSM_DESCRIPTION       1003
#define IDC_LSM_EXPANSION         1209
#define IDC_LSM_PICTURE_SOURCE    1292
#define IDC_LSM_PICTURE_SPARE     1293
#define IDC_LSM_CAPACITY          1310
#define IDC_LSM_RANGES            1303
#define IDC_LSM_PICTURE           1269
/* The suite's model picture, drawn at build time (fbd_model_pictures.rc). */
#define IDB_LADDER_MODEL_PICTURE  1295

/* ---- Strings --------------------------------------------------------------- */
#define IDS_UNTITLED_DOC          61443
#define IDS_LADDER_FILTER         61455
#define IDS_LADDER_SAVE_CAPTION   61456
#define IDS_LADDER_WRONG_TYPE     61457
#define IDS_LADDER_FILE_HEADER    61458
#define IDS_LADDER_MODEL_SPEC     61501
#define IDS_LADDER_FILE_MISSING   61502
#define IDS_LADDER_MODEL_TYPES    61503
#define IDS_LADDER_EDITION        61504
#define IDS_LADDER_NO_FILE_NAME   61524
#define IDS_LADDER_NOT_LINKED     61525
#define IDS_LADDER_LINKED         61587
#define IDS_LADDER_SAVE_CHANGES   61622
#define IDS_LADDER_HELP_BASE      61623
#define IDS_LADDER_STOP_MONITOR   61630
#define IDS_LADDER_STOP_SIMULATOR 61631
#define IDS_LADDER_RUN_SIMULATING 61617
#define IDS_LADDER_RUN_STOPPED    61618
#define IDS_LADDER_SIM_CHAIN      61684
#define IDS_LADDER_LINK_CLOSED    61632
#define IDS_LADDER_SAVE_MODIFIED  61699
#define IDS_LADDER_BRAND          61737
/* Select Model's capacity entries; 61740 and 61741 are the listing's labels. */
#define IDS_LADDER_CAPACITY_FULL  61782
#define IDS_LADDER_CAPACITY_SMALL 61783

/* ---- Application and frames ---------------------------------------------- */
#define IDR_LADDER_MAINFRAME      128   /* main frame: title, menu, accelerators, toolbar */
#define IDR_LADDER_TYPE           129   /* document template: descriptor, menu of an open program */
#define IDR_LADDER_TOOLBAR_EDIT   130   /* bottom: contact tools */
#define IDR_LADDER_TOOLBAR_COILS  154   /* bottom: coil and element tools */
#define IDR_LADDER_TOOLBAR_RUN    156   /* bottom: link and run modes */
#define IDD_LADDER_ABOUT          100
#define IDC_LADDER_ABOUT_TEXT     1002

/* Status bar indicators (their texts label the panes). */
#define IDS_LADDER_PANE_FIRMWARE  61520
#define IDS_LADDER_PANE_RUNSTATE  61521
#define IDS_LADDER_PANE_MODEL     61522
#define IDS_LADDER_PANE_STATION   61523
#define IDS_LADDER_MONITOR_ERROR  61586

/* Commands of the application and the frames. */
#define ID_LADDER_FILE_NEW        57600
#define ID_LADDER_FILE_OPEN       57601
#define ID_LADDER_FILE_SAVE       57603
#define ID_LADDER_FILE_SAVE_AS    57604
#define ID_LADDER_MRU_FIRST       57616
#define ID_LADDER_MRU_LAST        57623
#define ID_LADDER_APP_ABOUT       57664
#define ID_LADDER_APP_EXIT        57665
#define ID_LADDER_CONTEXT_HELP    32811
#define ID_LADDER_FILE_NEW_LINKED 32856
#define ID_LADDER_HELP_CONTENTS   32857
/* Commands of the view that the bars offer (handled by the view). */
#define ID_LADDER_MONITOR         32775
#define ID_LADDER_RUN             32779
#define ID_LADDER_STOP            32781
#define ID_LADDER_QUIT            32783
#define ID_LADDER_SIMULATOR       32777
#define ID_LADDER_SIMULATOR_MENU  32863
#define ID_LADDER_HIGH_SPEED_TOOL 32809
/* The view's tool windows, each shown and hidden by its command. */
#define ID_LADDER_IO_STATUS_TOOL  32805
#define ID_LADDER_STATUS_PANEL    32806
#define ID_LADDER_SIM_ANALOG_TOOL 32807
#define ID_LADDER_ANALOG_INPUT_TOOL 32808
#define ID_LADDER_TEMPERATURE_TOOL 32881
#define ID_LADDER_LINK_COM_PORT   32801

#endif /* RUNGSTUDIO_IDS_H */
