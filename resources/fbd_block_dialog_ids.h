/* Ids of BlockStudio's block parameter dialogs: templates, controls and
 * texts. Plain #define lines and comments, read by the resource scripts and
 * by C++ code alike. */
#ifndef FBD_BLOCK_DIALOG_IDS_H
#define FBD_BLOCK_DIALOG_IDS_H

/* ---- Templates ------------------------------------------------------------ */
#define IDD_BLOCK_INPUT           186
#define IDD_BLOCK_OUTPUT          208
#define IDD_BLOCK_MARKER          217
#define IDD_BLOCK_X               218
#define IDD_BLOCK_Y               220
#define IDD_BLOCK_HMI             226
#define IDD_BLOCK_PWM             229
#define IDD_BLOCK_TIMER           232
#define IDD_BLOCK_COUNTER         240
#define IDD_BLOCK_RTC             242
#define IDD_BLOCK_COMPARE         246
#define IDD_BLOCK_NOTE            250
#define IDD_BLOCK_LINK            556
#define IDD_BLOCK_SHIFT           780
#define IDD_BLOCK_HS_INPUT        516
#define IDD_BLOCK_NMARKER         746
#define IDD_BLOCK_Z               861
#define IDD_BLOCK_BL              940
#define IDD_BLOCK_AS              884
#define IDD_BLOCK_MD              885
#define IDD_BLOCK_PID             886
#define IDD_BLOCK_MX              888
#define IDD_BLOCK_AR              889
#define IDD_BLOCK_DR              2035
#define IDD_BLOCK_AT              999

/* ---- Controls the dialogs share ------------------------------------------- */
#define IDC_OPERAND_LIST          1002  /* operand names the block may take */
#define IDC_BLOCK_NUMBER          1003  /* family number, two hexadecimal digits */
#define IDC_BLOCK_LABEL           1093
#define IDC_MODE_TEXT             1094  /* description of the chosen mode */
#define IDC_LABEL_1004            1004  /* label of the I and AT dialogs */
#define IDC_LABEL_1007            1007  /* label of the N and 1 kHz input dialogs */

/* ---- HMI and note dialogs ------------------------------------------------- */
#define IDC_HMI_DISPLAY           1006
#define IDC_HMI_DISPLAY_TEXT      1094
#define IDC_NOTE_CAPTION          1106

/* ---- 1 kHz input dialog (its settings window is shared, common_tool_window_ids.h) */
#define IDC_HS_VALUE              1003

/* ---- Timer dialog --------------------------------------------------------- */
#define IDC_TIMER_MODE            1002
#define IDC_TIMER_CURRENT2        1004
#define IDC_TIMER_BASE1           1006
#define IDC_TIMER_CURRENT1        1007
#define IDC_TIMER_PRESET1         1008
#define IDC_TIMER_BASE2           1009
#define IDC_TIMER_PRESET2         1011
#define IDC_TIMER_UNIT1           1096
#define IDC_TIMER_UNIT1_CURRENT   1097
#define IDC_TIMER_UNIT2           1098
#define IDC_TIMER_UNIT2_CURRENT   1099
#define IDC_TIMER_ON_CAPTION      1343
#define IDC_TIMER_OFF_CAPTION     1344

/* ---- Counter dialog ------------------------------------------------------- */
#define IDC_COUNTER_MODE          1006
#define IDC_COUNTER_PRESET        1007
#define IDC_COUNTER_LOWER         1008
#define IDC_COUNTER_UPPER         1010
#define IDC_COUNTER_CURRENT       1100
#define IDC_COUNTER_FIXED_TIME    1144
#define IDC_COUNTER_PRESET_CAPTION 3003  /* the preset's caption, range and frame, */
#define IDC_COUNTER_PRESET_RANGE  3004  /* disabled with the preset in mode 7 */
#define IDC_COUNTER_PRESET_GROUP  3005
#define IDC_COUNTER_FIXED_CAPTION 3006  /* captions of the mode-7 values, */
#define IDC_COUNTER_UPPER_CAPTION 3007  /* shown with them */
#define IDC_COUNTER_LOWER_CAPTION 3008

/* ---- Clock dialog --------------------------------------------------------- */
#define IDC_RTC_MODE              1002
#define IDC_RTC_ON_WEEKDAY        1006
#define IDC_RTC_ON_HOUR           1007
#define IDC_RTC_OFF_YEAR          1008
#define IDC_RTC_OFF_WEEKDAY       1009
#define IDC_RTC_ON_MINUTE         1010
#define IDC_RTC_ON_MONTH          1011
#define IDC_RTC_OFF_MINUTE        1012
#define IDC_RTC_ON_DAY            1013
#define IDC_RTC_OFF_DAY           1014
#define IDC_RTC_CLOCK             1101
#define IDC_RTC_ON_YEAR           1134
#define IDC_RTC_OFF_HOUR          1135
#define IDC_RTC_ON_SEPARATOR      1136
#define IDC_RTC_OFF_SEPARATOR     1137
#define IDC_RTC_OFF_MONTH         1138
#define IDC_RTC_ROW_CAPTION       1139
#define IDC_RTC_VALUE_CAPTION     1140
#define IDC_RTC_ARROW             1377
#define IDC_RTC_ON_CAPTION        1378
#define IDC_RTC_OFF_CAPTION       1379

/* ---- Analog comparator dialog --------------------------------------------- */
#define IDC_COMPARE_MODE          1002
#define IDC_COMPARE_VALUE_A       1003
#define IDC_COMPARE_VALUE_B       1004
#define IDC_COMPARE_CURRENT_B     1007
#define IDC_COMPARE_REFERENCE     1008
#define IDC_COMPARE_NUMBER        1010
#define IDC_COMPARE_CURRENT_A     1102
#define IDC_COMPARE_SETTING       1133
#define IDC_COMPARE_AY_CAPTION    1297
#define IDC_COMPARE_AY_CURRENT_CAPTION 1298

/* ---- Data-link dialog ----------------------------------------------------- */
#define IDC_LINK_FAMILY           1006
#define IDC_LINK_COUNT            1008
#define IDC_LINK_GROUP            1009
#define IDC_LINK_OWN_GROUP        1011  /* first of the two group radio buttons */
#define IDC_LINK_FREE_GROUP       1016
#define IDC_LINK_FIRST            1237

/* ---- Shift register dialog ------------------------------------------------ */
#define IDC_SHIFT_START           1003
#define IDC_SHIFT_LABEL           1008
#define IDC_SHIFT_KIND            1069
#define IDC_SHIFT_COUNT           1071

/* ---- PWM dialog ----------------------------------------------------------- */
#define IDC_PWM_NUMBER            1002
#define IDC_PWM_PERIOD_REF        1003  /* referenced operand of T */
#define IDC_PWM_PAIR_PERIOD       1004  /* T of the single pair */
#define IDC_PWM_LAYOUT2           1018
#define IDC_PWM_PERIOD            1020  /* T of the shown channel */
#define IDC_PWM_CHANNEL_CAPTION   1021
#define IDC_PWM_PERIOD_KIND       1026
#define IDC_PWM_PULSE_REF         1029
#define IDC_PWM_PULSE             1036
#define IDC_PWM_PULSE_KIND        1037
#define IDC_PWM_LAYOUT            1394
#define IDC_PWM_PERIOD_CAPTION    1395
#define IDC_PWM_PULSE_CAPTION     1396
#define IDC_PWM_PICTURE           1400
#define IDC_PWM_PAIR_PULSE        1401
#define IDC_PWM_PAIR_PERIOD_CAPTION 1410
#define IDC_PWM_PAIR_PULSE_CAPTION 1411
#define IDC_PWM_CHANNEL           1412
#define IDB_PWM_TABLE             228   /* the eight-channel picture */
#define IDB_PWM_PAIR              3014  /* the single pair picture */

/* ---- Data register and arithmetic block dialogs --------------------------- */
#define IDC_FB_LABEL              1008
#define IDC_FB_CURRENT            1408  /* the block's current value */
#define IDC_DR_VALUE              1409
#define IDC_FB_V1                 1400  /* operands of the AS and MD blocks */
#define IDC_FB_V2                 1401
#define IDC_FB_V3                 1402
#define IDC_FB_OPTION             1404  /* option list of the PID and MX blocks */
#define IDC_MX_V4                 1022
#define IDC_PID_SV                1009
#define IDC_PID_PV                1010
#define IDC_PID_TS                1011
#define IDC_PID_KP                1012
#define IDC_PID_TI                1013
#define IDC_PID_TD                1014

/* ---- Analog ramp dialog --------------------------------------------------- */
#define IDC_AR_MODE               1002
#define IDC_AR_PARAM1             1014
#define IDC_AR_PARAM2             1015
#define IDC_AR_PARAM3             1016
#define IDC_AR_PARAM4             1017
#define IDC_AR_PARAM5             1018
#define IDC_AR_FACTOR             1020  /* the sixth parameter in mode 1 */
#define IDC_AR_PARAM7             1021
#define IDC_AR_TIME               1422  /* the sixth parameter in mode 2 */
#define IDC_AR_CAPTION1           1410  /* captions of the seven parameters */
#define IDC_AR_CAPTION2           1416
#define IDC_AR_CAPTION3           1417
#define IDC_AR_CAPTION4           1418
#define IDC_AR_CAPTION5           1419
#define IDC_AR_CAPTION6           1420
#define IDC_AR_CAPTION7           1421

/* ---- Truth table dialog --------------------------------------------------- */
#define IDC_BL_TABLE              1408

/* ---- Texts of the program's string table ---------------------------------- */
#define IDS_RANGE_OVER            62118 /* "Range over!" */
#define IDS_BL_INPUT              61561 /* "Input", a text of the Parameters List */
#define IDS_BL_OUTPUT             61563 /* "Output", a text of the block summaries */
#define IDS_PWM_TABLE_ERROR       62231
#define IDS_PWM_PAIR_ERROR        62379
#define IDS_LINK_BIT_ERROR        62127 /* "Error:\nlink bit number error!" */
#define IDS_NOTE_HIGH             62145 /* "High" */
#define IDS_NOTE_LOW              62146 /* "Low" */
#define IDS_NOTE_STATUS           62232 /* "status" */
#define IDS_NOTE_PULSE            61527
#define IDS_NOTE_RS               62143
#define IDS_NOTE_AND              61518
#define IDS_NOTE_ANDE             61520
#define IDS_NOTE_NAND             61519
#define IDS_NOTE_NANDE            61521
#define IDS_NOTE_OR               61522
#define IDS_NOTE_NOR              61523
#define IDS_NOTE_XOR              61526
#define IDS_NOTE_NOT              61524
#define IDS_HMI_DISPLAY           61533 /* "Display" */
#define IDS_HMI_NO_DISPLAY        61534 /* "No display" */
#define IDS_NUMBER_IN_USE         62380 /* the duplicate-number refusal, %s = the number */
#define IDS_TIMER_MODE0           61566
#define IDS_TIMER_MODE1           61447
#define IDS_TIMER_MODE2           61448
#define IDS_TIMER_MODE3           61449
#define IDS_TIMER_MODE4           61450
#define IDS_TIMER_MODE5           61451
#define IDS_TIMER_MODE6           61452
#define IDS_NO_PRESET_MODE        62324 /* timer mode 7, counter mode 8 */
#define IDS_TIMER_MODE6_SHORT     62158 /* too few free timer numbers for mode 6 */
#define IDS_UNIT_SEC              61471 /* "Sec" */
#define IDS_UNIT_MIN              61479 /* "Min" */
#define IDS_COUNTER_MODE0         61453
#define IDS_COUNTER_MODE1         61454
#define IDS_COUNTER_MODE2         61455
#define IDS_COUNTER_MODE3         61456
#define IDS_COUNTER_MODE4         62100
#define IDS_COUNTER_MODE5         62101
#define IDS_COUNTER_MODE6         61553
#define IDS_COUNTER_MODE7         61552
#define IDS_RTC_MODE0             61999
#define IDS_RTC_MODE1             61458
#define IDS_RTC_MODE2             62001
#define IDS_RTC_MODE3             62317
#define IDS_RTC_MODE4             62325
#define IDS_RTC_YEAR_CAPTION      62205 /* "Year(On->Off)" */
#define IDS_RTC_DATE_CAPTION      62236 /* "Preset value:\n(Month.Day)" */
#define IDS_RTC_SECONDS_ROW       62318
#define IDS_RTC_SECONDS_CAPTION   62319
#define IDS_RTC_WEEK_CAPTION      61570 /* "Week(On-Off):" */
#define IDS_RTC_TIME_CAPTION      62208 /* "Preset value:\n(Hour:Minute)" */
#define IDS_RTC_BAD_DATE          62131
#define IDS_RTC_BAD_TIME          62132
#define IDS_COMPARE_MODE0         61459
#define IDS_COMPARE_MODE1         61460
#define IDS_COMPARE_MODE2         61461
#define IDS_COMPARE_MODE3         61462
#define IDS_COMPARE_MODE4         61463
#define IDS_COMPARE_MODE5         61464
#define IDS_COMPARE_MODE6         61465
#define IDS_COMPARE_MODE7         62358

/* Entries of the template-filled combo boxes, ours to word. */
#define IDS_TIME_BASE_ITEM0       63730 /* four time bases: 63730 to 63733 */
#define IDS_WEEKDAY_ITEM0         63750 /* Sunday first: 63750 to 63756 */
#define IDS_LINK_GROUP_ITEM       63770 /* a group of link bits, its first and last bit */
#define IDS_PWM_LAYOUT_ITEM0      63780 /* eight channels, single pair */
#define IDS_PWM_LAYOUT2_ITEM0     63782 /* two entries */
#define IDS_PWM_KIND_ITEM0        63790 /* constant, V, A, AT, AQ, B: 63790 to 63795 */
#define IDS_PID_OPTION_ITEM0      63720 /* two entries */
#define IDS_MX_OPTION_ITEM0       63722 /* two entries */
#define IDS_AR_OPTION_ITEM0       63724 /* two entries */
#define IDS_AR_LEVEL              62436 /* captions of the ramp's parameters */
#define IDS_AR_TEXT3              62437
#define IDS_AR_TEXT4              62438
#define IDS_AR_TEXT5              62439
#define IDS_AR_TEXT6              62440
#define IDS_AR_TEXT7              62441
#define IDS_AR_TIME               62442

#endif /* FBD_BLOCK_DIALOG_IDS_H */
