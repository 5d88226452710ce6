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
#define IDS_LADDER_LINK_CLOSED    61632
#define IDS_LADDER_SAVE_MODIFIED  61699
#define IDS_LADDER_BRAND          61737
#define IDS_LADDER_CAPACITY_FULL  61740
#define IDS_LADDER_CAPACITY_SMALL 61741

#endif /* RUNGSTUDIO_IDS_H */
