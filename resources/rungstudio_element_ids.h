/* Resource ids of RungStudio's element dialog: the dialog with its tabs, the
 * coil pages, the symbol name dialog and the analog operand pickers. Plain
 * numbers shared by the resource scripts and the C++ code; keep this file
 * to #define lines and comments. */
#ifndef RUNGSTUDIO_ELEMENT_IDS_H
#define RUNGSTUDIO_ELEMENT_IDS_H

/* ---- Dialogs --------------------------------------------------------------- */
#define IDD_ELEMENT_DIALOG        5762
#define IDD_ELEMENT_Q_PAGE        5764
#define IDD_ELEMENT_Y_PAGE        5765
#define IDD_ELEMENT_N_PAGE        5779
#define IDD_ELEMENT_C_PAGE        5772
#define IDD_ELEMENT_T_PAGE        5771
#define IDD_ELEMENT_R_PAGE        5773
#define IDD_ELEMENT_SHIFT_PAGE    5780
#define IDD_SYMBOL_TABLE          283
#define IDD_ANALOG_IN_PICKER      279
#define IDD_ANALOG_REG_PICKER     5783

/* The element dialog */
#define IDC_ELEMENT_TABS          1033

/* Controls every element page shares */
#define IDC_ELEMENT_NUMBER        1013   /* the element's number list */
#define IDC_ELEMENT_SYMBOL        1319   /* opens the symbol name dialog */

/* Coil pages: the number range and the coil function, in the radio order
 * normal, set, reset, toggle */
#define IDC_ELEMENT_RANGE         1014
#define IDC_COIL_NORMAL           1015
#define IDC_COIL_RESET            1016
#define IDC_COIL_SET              1017
#define IDC_COIL_TOGGLE           1018

/* Analog operand fields: the marker coil field's family list and number */
#define IDC_MARKER_NUMBER         1232
#define IDC_MARKER_FAMILY         1233

/* Counter page */
#define IDC_COUNTER_MODE          1019   /* modes 0 to 8 */
#define IDC_COUNTER_MODE_TEXT     1020
#define IDC_COUNTER_MODE_RANGE    1043
#define IDC_COUNTER_PRESET_KIND   1026   /* preset, or the on threshold in mode 8 (slot 2) */
#define IDC_COUNTER_PRESET_NUMBER 1003
#define IDC_COUNTER_PRESET        1009
#define IDC_COUNTER_OFF_KIND      1037   /* off threshold, mode 8 (slot 3) */
#define IDC_COUNTER_OFF_NUMBER    1007
#define IDC_COUNTER_OFF           1036
#define IDC_COUNTER_GATE_KIND     1025   /* gate time, mode 8 (slot 1) */
#define IDC_COUNTER_GATE_NUMBER   1230
#define IDC_COUNTER_GATE          1045
#define IDC_COUNTER_DIRECTION     1029   /* direction contact, or the high-speed input */
#define IDC_COUNTER_DIRECTION_NUMBER 1030
#define IDC_COUNTER_RESET         1031
#define IDC_COUNTER_RESET_NUMBER  1032
#define IDC_COUNTER_DIRECTION_LABEL 1058
#define IDC_COUNTER_COUNT         1008   /* live count */
#define IDC_COUNTER_GATE_ELAPSED  1035   /* live elapsed gate time */
#define IDC_COUNTER_WINDOW_GROUP  1021   /* the frequency window's controls, mode 8 only */
#define IDC_COUNTER_OFF_LABEL     1046
#define IDC_COUNTER_GATE_LABEL    1047
#define IDC_COUNTER_ELAPSED_LABEL 1041
#define IDC_COUNTER_NOTE          1211
/* Controls several function element pages share: the mode list with its
 * description, the note under the picture and the picture's placement (its
 * top-left corner at 1218, its width from the frame 1212, its height from
 * the frame's bottom and the top of 1214) */
#define IDC_PAGE_MODE             1019
#define IDC_PAGE_MODE_TEXT        1020
#define IDC_PAGE_NOTE             1211
#define IDC_PAGE_PICTURE_FRAME    1212
#define IDC_PAGE_PICTURE_TOP      1214
#define IDC_PAGE_PICTURE          1218

/* Timer page: T(n) and, for a timer pair, T(n+1); the radios 1015 (single)
 * and 1018 (pair) are the first and last of the coil radio group */
#define IDC_TIMER_SINGLE          1015
#define IDC_TIMER_PAIR            1018
#define IDC_TIMER_OPERAND         1003
#define IDC_TIMER_PRESET          1009
#define IDC_TIMER_BASE            1025
#define IDC_TIMER_SOURCE          1026
#define IDC_TIMER_UNIT            1027
#define IDC_TIMER_VALUE_UNIT      1028
#define IDC_TIMER_RESET_LETTER    1031
#define IDC_TIMER_RESET_NUMBER    1032
#define IDC_TIMER_VALUE           1008
#define IDC_TIMER_NAME            1038
#define IDC_PAIR_OPERAND          1007
#define IDC_PAIR_BASE             1034
#define IDC_PAIR_VALUE            1035
#define IDC_PAIR_PRESET           1036
#define IDC_PAIR_SOURCE           1037
#define IDC_PAIR_NAME             1039
#define IDC_PAIR_UNIT             1040
#define IDC_PAIR_VALUE_UNIT       1041
#define IDC_TIMER_SPARE           1047   /* always hidden */

/* Shift page */
#define IDC_SHIFT_FIRST           1003
#define IDC_SHIFT_OPERAND_NUMBER  1007
#define IDC_SHIFT_FAMILY          1069
#define IDC_SHIFT_COUNT           1071
#define IDC_SHIFT_OPERAND         1277

/* Real-time clock page: the two-digit fields are named for the time modes;
 * the date mode shows month and day in them */
#define IDC_RTC_TITLE             1012   /* its text begins with 'R' */
#define IDC_RTC_NOW               1008
#define IDC_RTC_HEADING           1021
#define IDC_RTC_COLUMNS           1217   /* heads the weekday or year column */
#define IDC_RTC_HOUR_HEADING      1260   /* heads the hour or month fields */
#define IDC_RTC_MINUTE_HEADING    1261   /* heads the minute or day fields */
#define IDC_RTC_FIRST_DAY         1025
#define IDC_RTC_LAST_DAY          1034
#define IDC_RTC_ON_CAPTION        1028
#define IDC_RTC_OFF_CAPTION       1041
#define IDC_RTC_OFF_YEAR          1045
#define IDC_RTC_WINDOW_FRAME      1046   /* frames the on and off rows */
#define IDC_RTC_ON_HOUR           1048
#define IDC_RTC_ON_MINUTE         1049
#define IDC_RTC_OFF_HOUR          1050
#define IDC_RTC_OFF_MINUTE        1051
#define IDC_RTC_SECOND            1052
#define IDC_RTC_ON_SEPARATOR      1053
#define IDC_RTC_OFF_SEPARATOR     1054
#define IDC_RTC_SECOND_SEPARATOR  1055
#define IDC_RTC_ON_YEAR           1056

/* PWM page (P01 and P02): list 1232 follows the number list; the channel's
 * first and second value (T and t in mode 1, PF and PN in mode 2), each a
 * source list, a constant and a register number; the channel-select
 * contacts of weight 4, 2 and 1; the running values */
#define IDD_ELEMENT_P_PAGE        5778
#define IDC_PWM_NAME_LIST         1232
#define IDC_PWM_CHANNEL_LABEL     1021
#define IDC_PWM_CHANNEL           1025
#define IDC_PWM_CHANNEL_RANGE     1043
#define IDC_PWM_FIRST_NAME        1038
#define IDC_PWM_SECOND_NAME       1039
#define IDC_PWM_ELAPSED_UNIT      1027
#define IDC_PWM_FIRST_UNIT        1028
#define IDC_PWM_RUNNING_UNIT      1040
#define IDC_PWM_SECOND_UNIT       1041
#define IDC_PWM_FIRST_SOURCE      1026
#define IDC_PWM_FIRST_VALUE       1009
#define IDC_PWM_FIRST_NUMBER      1003
#define IDC_PWM_SECOND_SOURCE     1037
#define IDC_PWM_SECOND_VALUE      1036
#define IDC_PWM_SECOND_NUMBER     1007
#define IDC_PWM_SELECT4           1063
#define IDC_PWM_SELECT4_NUMBER    1064
#define IDC_PWM_SELECT2           1065
#define IDC_PWM_SELECT2_NUMBER    1066
#define IDC_PWM_SELECT1           1067
#define IDC_PWM_SELECT1_NUMBER    1068
#define IDC_PWM_SELECT_LABEL      1062
#define IDC_PWM_SELECT_NOTE       1215
#define IDC_PWM_ELAPSED           1008   /* time into the running cycle */
#define IDC_PWM_RUNNING           1035   /* mode 1: the same; mode 2: pulses output */
#define IDC_PWM_CHANNEL_NOW       1045   /* channel in effect */

/* PID page (PI01 to PI0F): six values, each a source list, a constant and a
 * register number (the constant edit and the number edit share a place);
 * the status coil in the marker coil field's 1233 and 1232; the current
 * values while the program runs */
#define IDD_ELEMENT_PI_PAGE       5775
#define IDC_PID_MODE              1025
#define IDC_PID_MODE_TEXT         1245
#define IDC_PID_SET_SOURCE        1026
#define IDC_PID_SET_VALUE         1009
#define IDC_PID_SET_NUMBER        1003
#define IDC_PID_PROCESS_SOURCE    1037
#define IDC_PID_PROCESS_VALUE     1036
#define IDC_PID_PROCESS_NUMBER    1007
#define IDC_PID_SAMPLE_SOURCE     1238
#define IDC_PID_SAMPLE_VALUE      1230
#define IDC_PID_SAMPLE_NUMBER     1225
#define IDC_PID_GAIN_SOURCE       1236
#define IDC_PID_GAIN_VALUE        1239
#define IDC_PID_GAIN_NUMBER       1004
#define IDC_PID_DERIVATIVE_SOURCE 1251
#define IDC_PID_DERIVATIVE_VALUE  1255
#define IDC_PID_DERIVATIVE_NUMBER 1254
#define IDC_PID_INTEGRAL_SOURCE   1252
#define IDC_PID_INTEGRAL_VALUE    1257
#define IDC_PID_INTEGRAL_NUMBER   1256
#define IDC_PID_OUTPUT_NOW        1246
#define IDC_PID_SET_NOW           1219
#define IDC_PID_PROCESS_NOW       1220
#define IDC_PID_SAMPLE_NOW        1221
#define IDC_PID_GAIN_NOW          1250
#define IDC_PID_INTEGRAL_NOW      1287
#define IDC_PID_DERIVATIVE_NOW    1288

/* Symbol name dialog */
#define IDC_SYMBOL_NAME           1169

/* Analog operand pickers */
#define IDC_PICKER_CODES          1289
#define IDC_PICKER_FIRST          1293
#define IDC_PICKER_SECOND         1294
#define IDC_PICKER_LABEL          1297
#define IDC_PICKER_THIRD          1298

/* ---- Bitmaps: the mode pictures of the element pages, 302 x 115, drawn by
 * resources/tools/LadderPagePictures.cpp ------------------------------------ */
#define IDB_ELEMENT_MODE_PASS     946   /* mode 0 of the timer and counter pages */
#define IDB_COUNTER_MODE_FIRST    954   /* counter modes 1 to 8: 954 to 961 */
#define IDB_TIMER_ON_DELAY        947   /* timer modes 1 to 6: 946 + mode */
#define IDB_TIMER_ACCUMULATING    948
#define IDB_TIMER_OFF_DELAY       949
#define IDB_TIMER_PULSE           950
#define IDB_TIMER_FLASHER         951
#define IDB_TIMER_FLASHER_RESET   952
#define IDB_TIMER_PAIR            953
#define IDB_RTC_UNUSED            962   /* clock modes 0 to 4: 962 + mode */
#define IDB_RTC_DAILY             963
#define IDB_RTC_WEEKLY            964
#define IDB_RTC_DATES             965
#define IDB_RTC_MOMENT            966
#define IDB_COMPARE_SCREEN        967   /* the comparator and text screen pages, any mode */

/* ---- Strings --------------------------------------------------------------- */
#define IDS_ELEMENT_MODE_PASS     61459  /* mode 0 of the timer and counter pages */
#define IDS_COUNTER_MODE_FIRST    61468  /* counter modes 1 to 8: 61468 to 61475 */
#define IDS_COUNTER_HIGH_SPEED_INPUT 61627
#define IDS_COUNTER_DIRECTION     61628
#define IDS_COUNTER_NOTE          61640
#define IDS_ELEMENT_DUPLICATE_PAIR 61663  /* first character, letter, two digits */
#define IDS_COUNTER_CHANNEL_TAKEN  61690  /* the channel */
#define IDS_COUNTER_OWN_INPUT      61717
#define IDS_TIMER_MODE_FIRST       IDS_ELEMENT_MODE_PASS  /* + mode 0 to 7 */
#define IDS_RTC_HEADING_TIMES      61478
#define IDS_RTC_MODE_FIRST         61479  /* + mode 0 to 4 */
#define IDS_RTC_HEADING_MOMENT     61484
#define IDS_RTC_HEADING_DATES      61485
#define IDS_RTC_DATE_REFUSED       61514
#define IDS_RTC_TIME_REFUSED       61515
#define IDS_TIMER_NOTE             61639
#define IDS_RTC_NOTE               61641
#define IDS_RTC_COLUMNS_TIMES      61688
#define IDS_RTC_COLUMNS_DATES      61689
#define IDS_RTC_HOUR_HEADING       61794  /* + 1 in the date mode */
#define IDS_RTC_MINUTE_HEADING     61796  /* + 1 in the date mode */
#define IDS_PWM_NOTE               61649
#define IDS_PWM_MODE_FIRST         61657  /* + mode - 1, modes 1 and 2 */
#define IDS_PID_MODE_FIRST         61659  /* + mode 0 to 3 */
#define IDS_TIMER_BASE_FIRST       61860  /* + time base - 1, four items */
#define IDS_WEEKDAY_FIRST          61864  /* Sunday, then Monday to Saturday */

/* ---- Contact operand dialog, comparator, add/subtract and multiply/divide
 * pages ----------------------------------------------------------------- */
#define IDD_CONTACT_OPERAND       159
#define IDC_CONTACT_TABS          1000
#define IDC_CONTACT_NUMBER        1002
#define IDC_CONTACT_NORMAL        1004   /* normal, or the rising edge of D */
#define IDC_CONTACT_NEGATED       1005
#define IDC_CONTACT_LETTER        1006
#define IDC_CONTACT_RANGE         1007
#define IDC_CONTACT_Z_OPTION      1298   /* Z contacts: the keys act as inputs */
#define IDC_CONTACT_NOTE          1211
#define IDC_CONTACT_Z_LABEL       1322   /* shown in place of 1007 for Z */
#define IDS_CONTACT_NOTE_I        61634
#define IDS_CONTACT_NOTE_X        61635
#define IDS_CONTACT_NOTE_Q        61636
#define IDS_CONTACT_NOTE_Y        61637
#define IDS_CONTACT_NOTE_M        61638  /* M and N */
#define IDS_CONTACT_NOTE_T        IDS_TIMER_NOTE
#define IDS_CONTACT_NOTE_C        IDS_COUNTER_NOTE
#define IDS_CONTACT_NOTE_R        IDS_RTC_NOTE
#define IDS_CONTACT_NOTE_G        61642  /* also the comparator page's note */
#define IDS_CONTACT_NOTE_D        61643
#define IDS_CONTACT_NOTE_Z        61644
#define IDS_CONTACT_NOTE_WIRE     61645
#define IDS_CONTACT_NOTE_EMPTY    61646

#define IDD_ELEMENT_G_PAGE        5767
#define IDC_PAGE_MODE_RANGE       1043
#define IDC_COMPARE_AX_KIND       1025   /* slot 1 */
#define IDC_COMPARE_AX_NUMBER     1010
#define IDC_COMPARE_AX            1003
#define IDC_COMPARE_AY_KIND       1034   /* slot 2 */
#define IDC_COMPARE_AY_NUMBER     1007
#define IDC_COMPARE_AY            1230
#define IDC_COMPARE_REF_KIND      1026   /* slot 3 */
#define IDC_COMPARE_REF_NUMBER    1004
#define IDC_COMPARE_REF           1009
#define IDC_COMPARE_OPTION        1275   /* the record's option nibble */
#define IDC_COMPARE_OPTION_LABEL  1024
#define IDC_COMPARE_AX_LIVE       1008
#define IDC_COMPARE_AY_LIVE       1035
#define IDC_COMPARE_LIVE_LABEL    1040
#define IDC_COMPARE_CAPTION       1028
#define IDS_COMPARE_MODE_FIRST    61493  /* modes 0 to 5: 61493 to 61498 */
#define IDS_COMPARE_MODE_6        61685
#define IDS_COMPARE_MODE_7        61686
#define IDS_COMPARE_CAPTION       61650

#define IDD_ELEMENT_AS_PAGE       235
#define IDD_ELEMENT_MD_PAGE       5774
#define IDC_ARITH_KIND_1          1222   /* values 1 to 3: slots 1 to 3 */
#define IDC_ARITH_KIND_2          1223
#define IDC_ARITH_KIND_3          1224
#define IDC_ARITH_NUMBER_1        1003
#define IDC_ARITH_NUMBER_2        1007
#define IDC_ARITH_NUMBER_3        1225
#define IDC_ARITH_VALUE_1         1226
#define IDC_ARITH_VALUE_2         1227
#define IDC_ARITH_VALUE_3         1228
#define IDC_ARITH_MARKER_LIST     1229   /* a second marker list (M, N), hidden */
#define IDC_ARITH_MARKER_ENTRY    1230   /* a second marker number entry, hidden */
#define IDC_ARITH_RESULT          1246

/* ---- Marker coil M, multiplexer and analog ramp pages ------------------------
 * The multiplexer's four values and the ramp's seven fields share their rows:
 * kind list, constant and register number of field n; the setting list with
 * its description; the two selector contacts; the live values. */
#define IDD_ELEMENT_M_PAGE        5766
#define IDD_ELEMENT_MX_PAGE       5776
#define IDD_ELEMENT_AR_PAGE       5777
#define IDC_SELECT_SETTING        1025
#define IDC_SELECT_SETTING_TEXT   1245
#define IDC_ANALOG_KIND_1         1026
#define IDC_ANALOG_KIND_2         1037
#define IDC_ANALOG_KIND_3         1238
#define IDC_ANALOG_KIND_4         1236
#define IDC_ANALOG_KIND_5         1251
#define IDC_ANALOG_KIND_6         1252
#define IDC_ANALOG_KIND_7         1253
#define IDC_ANALOG_VALUE_1        1009
#define IDC_ANALOG_VALUE_2        1036
#define IDC_ANALOG_VALUE_3        1230
#define IDC_ANALOG_VALUE_4        1239
#define IDC_ANALOG_VALUE_5        1255
#define IDC_ANALOG_VALUE_6        1257   /* the ramp's scale "##.##" (mode 1) */
#define IDC_ANALOG_VALUE_7        1259
#define IDC_RAMP_TIME             1299   /* the ramp's time "####.#" (mode 2) */
#define IDC_ANALOG_NUMBER_1       1003
#define IDC_ANALOG_NUMBER_2       1007
#define IDC_ANALOG_NUMBER_3       1225
#define IDC_ANALOG_NUMBER_4       1004
#define IDC_ANALOG_NUMBER_5       1254
#define IDC_ANALOG_NUMBER_6       1256
#define IDC_ANALOG_NUMBER_7       1258
#define IDC_SELECT_1              1241
#define IDC_SELECT_1_NUMBER       1242
#define IDC_SELECT_2              1243
#define IDC_SELECT_2_NUMBER       1244
#define IDC_SELECT_1_NAME         1058
#define IDC_SELECT_2_NAME         1059
#define IDC_SELECT_RESULT         1246
#define IDC_ANALOG_NOW_1          1219
#define IDC_ANALOG_NOW_2          1220
#define IDC_ANALOG_NOW_3          1221
#define IDC_ANALOG_NOW_4          1250
#define IDC_ANALOG_NOW_5          1287
#define IDC_ANALOG_NOW_6          1288
#define IDC_ANALOG_NOW_7          1266
#define IDC_RAMP_LABEL_1          1291   /* labels of fields 1 to 6: 1291 to 1296 */
#define IDC_RAMP_LABEL_7          1297
#define IDC_RAMP_RANGE_1          1399
#define IDC_RAMP_RANGE_2          1397
#define IDC_RAMP_RANGE_3          1401
#define IDC_RAMP_RANGE_4          1402
#define IDC_RAMP_RANGE_5          1403
#define IDC_RAMP_RANGE_6          1404
#define IDC_RAMP_RANGE_7          1405
#define IDS_SELECT_SETTING_FIRST  IDS_PID_MODE_FIRST  /* + setting 0 to 3 */
#define IDS_RAMP_MAXIMUM          61730
#define IDS_RAMP_START_LEVEL      61731
#define IDS_RAMP_RATE             61732
#define IDS_RAMP_SCALE            61733
#define IDS_RAMP_TIME             61735
#define IDS_RAMP_MODE_1           61738
#define IDS_RAMP_MODE_2           61739
#define IDS_RAMP_LEVEL            61777

/* ---- Analog output dialog: per output k (1 to 4) a source list, a value
 * edit, a register edit, a mode list and an information text; label 1043
 * repeats the text of the output in focus. */
#define IDD_ANALOG_OUTPUT         269
#define IDC_AQ_SOURCE_1           1282   /* 1282 to 1285 */
#define IDC_AQ_VALUE_1            1003
#define IDC_AQ_VALUE_2            1007
#define IDC_AQ_VALUE_3            1230
#define IDC_AQ_VALUE_4            1286
#define IDC_AQ_REGISTER_1         1246   /* 1246 to 1249 */
#define IDC_AQ_MODE_1             1292   /* 1292 to 1295 */
#define IDC_AQ_INFO_1             1311   /* 1311 to 1314 */
#define IDC_AQ_FOCUS_INFO         1043
#define IDS_AQ_MODE_FIRST         61694  /* + mode 0 to 3 */
#define IDS_AQ_LEVEL              61722  /* holds one ':' */

#endif /* RUNGSTUDIO_ELEMENT_IDS_H */
