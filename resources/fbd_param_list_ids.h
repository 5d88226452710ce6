/* Ids of BlockStudio's Parameters List: its template, controls and the
 * captions and texts of its rows and detail text. Plain #define lines and
 * comments, read by the resource script and by C++ code alike. */
#ifndef FBD_PARAM_LIST_IDS_H
#define FBD_PARAM_LIST_IDS_H

#define IDD_PARAM_LIST            518
#define IDC_PARAM_LIST            1131
#define IDC_PARAM_DETAILS         1132

/* Captions of the listed blocks. */
#define IDS_LIST_INPUT            61561 /* "Input" */
#define IDS_LIST_AINPUT           61562 /* "Ainput" */
#define IDS_LIST_HSINPUT          62144 /* "HSInput" */
#define IDS_LIST_X                61514
#define IDS_LIST_Y                61515
#define IDS_LIST_MARKER           61525 /* "Marker" */
#define IDS_LIST_NMARKER          61571 /* "N " */
#define IDS_LIST_HMI              61516
#define IDS_LIST_PWM              61517
#define IDS_LIST_SHIFT            62169
#define IDS_LIST_LINK             62139
#define IDS_LIST_TIMER            61557
#define IDS_LIST_COUNTER          61558
#define IDS_LIST_RTC              61560
#define IDS_LIST_ANALOG           61559
#define IDS_LIST_Z                62258
#define IDS_LIST_V                62260 /* "VInput" */
#define IDS_LIST_AT               62354
#define IDS_LIST_AQ               62355
#define IDS_LIST_DR               62356
#define IDS_LIST_AS               62374
#define IDS_LIST_MD               62375
#define IDS_LIST_PID              62376
#define IDS_LIST_MX               62377
#define IDS_LIST_AR               62378
#define IDS_LIST_MU               62425
#define IDS_LIST_BL               62426

/* Pieces of the detail texts. */
#define IDS_LIST_PRESET           61467 /* "Preset Value:" */
#define IDS_LIST_TIME_BASE        61468 /* "Time Base:" */
#define IDS_LIST_TIME_ON_BASE     61469
#define IDS_LIST_TIME_OFF_BASE    61470
#define IDS_LIST_LABEL            61482 /* "Label:" */
#define IDS_LIST_VOLT             61490 /* "v" */
#define IDS_LIST_SW1              61535
#define IDS_LIST_SW2              61536
#define IDS_LIST_SW3              61537
#define IDS_LIST_PERIOD           61538 /* "T(ms)" */
#define IDS_LIST_PULSE            61539 /* "t(ms)" */
#define IDS_LIST_SEND             61550
#define IDS_LIST_RECEIVE          61551
#define IDS_LIST_FIXED_TIME       62136
#define IDS_LIST_UPPER            62137
#define IDS_LIST_LOWER            62138
#define IDS_LIST_START_COIL       62140
#define IDS_LIST_START_MEMORY     62141
#define IDS_LIST_BITS             62142
#define IDS_LIST_NUM              62170 /* "Num:" */
#define IDS_LIST_TYPE             62171 /* "Type:" */

#endif /* FBD_PARAM_LIST_IDS_H */
