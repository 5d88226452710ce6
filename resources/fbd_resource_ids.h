/* Resource ids of BlockStudio's resource library (FBDsrc).
 *
 * Plain numbers, shared by the resource scripts (through windres' C
 * preprocessor) and by C++ code. Keep this file to #define lines and
 * comments so both can read it.
 *
 * Block symbol bitmaps come in three states: the symbol as edited
 * (no suffix), the symbol of a block that is on while simulating (_SIM) and
 * the symbol of a block that is on while monitoring a relay (_MON).
 * Every symbol is 48 x 48 pixels except the tall PID, AR and MX symbols
 * (48 x 96) and the split points (48 x 24).
 */
#ifndef FBD_RESOURCE_IDS_H
#define FBD_RESOURCE_IDS_H

/* ---- Digital operands ------------------------------------------------ */
#define IDB_INPUT            205   /* I */
#define IDB_INPUT_SIM        534
#define IDB_INPUT_MON        601
#define IDB_OUTPUT           207   /* Q */
#define IDB_OUTPUT_SIM       210
#define IDB_OUTPUT_MON       618
#define IDB_XINPUT           219   /* X, extension input */
#define IDB_XINPUT_SIM       552
#define IDB_XINPUT_MON       628
#define IDB_YOUTPUT          221   /* Y, extension output */
#define IDB_YOUTPUT_SIM      222
#define IDB_YOUTPUT_MON      629
#define IDB_MARKER           212   /* M */
#define IDB_MARKER_SIM       214
#define IDB_MARKER_MON       612
#define IDB_NMARKER          743   /* N */
#define IDB_NMARKER_SIM      745
#define IDB_NMARKER_MON      744
#define IDB_ZINPUT           227   /* Z, key input */
#define IDB_ZINPUT_SIM       251
#define IDB_ZINPUT_MON       252
#define IDB_HIGH             630   /* constant high */
#define IDB_HIGH_SIM         631
#define IDB_HIGH_MON         632
#define IDB_LOW              633   /* constant low, one picture for every state */

/* ---- Screens, links and registers --------------------------------------- */
#define IDB_HMI              225   /* HMI/TEXT screen */
#define IDB_HMI_SIM          532
#define IDB_HMI_MON          610
#define IDB_SHIFT            781   /* shift register S */
#define IDB_SHIFT_SIM        782
#define IDB_SHIFT_MON        783
#define IDB_DATALINK         577   /* data link L */
#define IDB_DATALINK_SIM     535
#define IDB_DATALINK_MON     611

/* ---- Logic gates, edges and latches ------------------------------------- */
#define IDB_PULSE            195   /* pulse relay */
#define IDB_PULSE_SIM        544
#define IDB_PULSE_MON        620
#define IDB_RS               597   /* RS trigger */
#define IDB_RS_SIM           598
#define IDB_RS_MON           621
#define IDB_RISING           198   /* rising edge */
#define IDB_RISING_SIM       531
#define IDB_RISING_MON       609
#define IDB_FALLING          199   /* falling edge */
#define IDB_FALLING_SIM      530
#define IDB_FALLING_MON      608
#define IDB_AND              231
#define IDB_AND_SIM          526
#define IDB_AND_MON          604
#define IDB_ANDEDGE          188   /* AND with edge */
#define IDB_ANDEDGE_SIM      527
#define IDB_ANDEDGE_MON      605
#define IDB_NAND             189
#define IDB_NAND_SIM         537
#define IDB_NAND_MON         614
#define IDB_NANDEDGE         190   /* NAND with edge */
#define IDB_NANDEDGE_SIM     538
#define IDB_NANDEDGE_MON     613
#define IDB_OR               191
#define IDB_OR_SIM           541
#define IDB_OR_MON           617
#define IDB_NOR              192
#define IDB_NOR_SIM          539
#define IDB_NOR_MON          615
#define IDB_XOR              193
#define IDB_XOR_SIM          553
#define IDB_XOR_MON          627
#define IDB_NOT              194
#define IDB_NOT_SIM          540
#define IDB_NOT_MON          616
#define IDB_BL               937   /* four-input truth table */
#define IDB_BL_SIM           939
#define IDB_BL_MON           938

/* ---- Timers, counters, clock, comparator, PWM ---------------------------- */
#define IDB_TIMER            200   /* timer modes 0, 4, 7: trigger and preset */
#define IDB_TIMER_SIM        550
#define IDB_TIMER_MON        625
#define IDB_TIMER_RESET      234   /* timer modes 1, 2, 3, 5: trigger, reset, preset */
#define IDB_TIMER_RESET_SIM  551
#define IDB_TIMER_RESET_MON  626
#define IDB_TIMER_TWIN       950   /* timer mode 6: two times, three outputs */
#define IDB_TIMER_TWIN_SIM   951
#define IDB_TIMER_TWIN_MON   952
#define IDB_COUNTER          201   /* counter, every mode but 7 */
#define IDB_COUNTER_SIM      528
#define IDB_COUNTER_MON      606
#define IDB_COUNTER_HS       515   /* counter mode 7: 1 kHz compare counter */
#define IDB_COUNTER_HS_SIM   529
#define IDB_COUNTER_HS_MON   607
#define IDB_RTC              202   /* real-time clock */
#define IDB_RTC_SIM          546
#define IDB_RTC_MON          622
#define IDB_ACOMPARE         203   /* comparator modes 0, 1, 2, 5: Ax against Ay */
#define IDB_ACOMPARE_SIM     523
#define IDB_ACOMPARE_MON     602
#define IDB_ACOMPARE_REF     245   /* comparator modes 3, 4, 6, 7: Ax against a reference */
#define IDB_ACOMPARE_REF_SIM 525
#define IDB_ACOMPARE_REF_MON 603
#define IDB_PWM              230   /* PWM kind 1: pulse width */
#define IDB_PWM_SIM          543
#define IDB_PWM_MON          619
#define IDB_PTO              3037  /* PWM other kinds: pulse train */
#define IDB_PTO_SIM          3039
#define IDB_PTO_MON          3038

/* ---- Analog operands ---------------------------------------------------- */
#define IDB_AINPUT           206   /* analog input, one picture for every state */
#define IDB_HSINPUT          517   /* 1 kHz input, one picture for every state */
#define IDB_VINPUT           3007  /* V input, one picture for every state */
#define IDB_AT               3012
#define IDB_AT_MON           3035
#define IDB_AT_SIM           3036
#define IDB_AQ               3010
#define IDB_AQ_MON           3033
#define IDB_AQ_SIM           3034

/* ---- Analog function blocks --------------------------------------------- */
#define IDB_AS               882   /* add and subtract */
#define IDB_AS_MON           3021
#define IDB_AS_SIM           3022
#define IDB_MD               888   /* multiply and divide */
#define IDB_MD_MON           3023
#define IDB_MD_SIM           3024
#define IDB_PID              3008  /* 48 x 96 */
#define IDB_PID_MON          3027
#define IDB_PID_SIM          3028
#define IDB_AR               3009  /* analog ramp, mode 1; 48 x 96 */
#define IDB_AR_MON           3029
#define IDB_AR_SIM           3030
#define IDB_AR_LEVELS        3040  /* analog ramp, mode 2; 48 x 96 */
#define IDB_AR_LEVELS_MON    3041
#define IDB_AR_LEVELS_SIM    3042
#define IDB_DR               3011  /* data register */
#define IDB_DR_MON           3031
#define IDB_DR_SIM           3032
#define IDB_MX               908   /* multiplexer; 48 x 96 */
#define IDB_MX_MON           3025
#define IDB_MX_SIM           3026
#define IDB_MU               934   /* MODBUS */
#define IDB_MU_MON           935
#define IDB_MU_SIM           936

/* ---- Split points (48 x 24) --------------------------------------------- */
#define IDB_SPLIT_FIRST      574   /* first point of a pair: the cut wire ends here */
#define IDB_SPLIT_FIRST_MON  623
#define IDB_SPLIT_FIRST_SIM  548
#define IDB_SPLIT_SECOND     575   /* its partner: the wire goes on from here */
#define IDB_SPLIT_SECOND_MON 624
#define IDB_SPLIT_SECOND_SIM 549

/* ---- Strings ------------------------------------------------------------ */
#define IDS_VALUE            62261 /* "value": caption of the analog blocks' values */
#define IDS_DIB_ALLOC_ERROR  62269 /* "AllotDibMemory error" */
#define IDS_DIB_READ_ERROR   62272 /* "Read error" */
#define IDS_DIB_WRITE_ERROR  62274 /* "write error" */
#define IDS_EDITION_WORD     62283 /* the settings key of this edition */
#define IDS_VALUE_CAPTION    62304 /* "Value:": caption of the 1 kHz input's value */

/* ---- Strings of the block summaries below the symbols -------------------- */
#define IDS_PWM_MODE            61480 /* "Mode:": printed stage of a PWM block */
#define IDS_WEEKDAY_SU          61483 /* "SU"; 61484 to 61489 "MO" to "SA" */
#define IDS_WEEKDAY_MO          61484
#define IDS_WEEKDAY_TU          61485
#define IDS_WEEKDAY_WN          61486
#define IDS_WEEKDAY_TH          61487
#define IDS_WEEKDAY_FR          61488
#define IDS_WEEKDAY_SA          61489
#define IDS_PWM_OUTPUT          61563 /* "Output": running stage of a PWM block */
#define IDS_SUMMARY_MODE        62262 /* "mode: " */
#define IDS_SUMMARY_ANALOG      62263 /* "Analog: ": comparator number */
#define IDS_SUMMARY_CUR_VALUE1  62264 /* "Cur Value1: " */
#define IDS_SUMMARY_CUR_VALUE2  62265 /* "Cur Value2: " */
#define IDS_SUMMARY_REF_VALUE   62266 /* "Ref Value: " */
#define IDS_SUMMARY_COUNTER     62275 /* "Counter: ": counter number */
#define IDS_SUMMARY_FIXED_TIME  62276 /* "Fixed Time: " */
#define IDS_SUMMARY_UPPER       62277 /* "Upper: " */
#define IDS_SUMMARY_LOWER       62278 /* "Lower: " */
#define IDS_SUMMARY_CUR_FIXED   62279 /* "Cur Fixed Time: " */
#define IDS_SUMMARY_CUR_VALUE   62280 /* "Cur Value: " */
#define IDS_SUMMARY_PRE_VALUE   62281 /* "Pre Value: " */
#define IDS_SUMMARY_TIMER       62309 /* "Timer: ": timer number */
#define IDS_SUMMARY_PRE_VALUE1  62310 /* "Pre Value1: " */
#define IDS_SUMMARY_PRE_VALUE2  62311 /* "Pre Value2: " */
#define IDS_SUMMARY_PRE_VALUE3  62335 /* "Pre Value3: " */
#define IDS_SUMMARY_PRE_VALUE4  62344 /* "Pre Value4: " */
#define IDS_SUMMARY_MX          62345 /* "MX: ": multiplexer number */
#define IDS_SUMMARY_DR          62357 /* "DR: ": data register number */
#define IDS_SUMMARY_MU_OPERAND  62423 /* "Operand: ": MODBUS operand value */
#define IDS_SUMMARY_MU_REGISTER 62424 /* "Register: ": MODBUS register value */

/* ---- Summaries of the arithmetic and control blocks ---------------------- */
#define IDS_SUMMARY_AS          62334 /* "AS: ": AS number */
#define IDS_SUMMARY_MD          62336 /* "MD: ": MD number */
#define IDS_SUMMARY_PID         62337 /* "PID: ": PID number */
#define IDS_SUMMARY_SV          62338 /* "SV: " set value */
#define IDS_SUMMARY_PV          62339 /* "PV: " process value */
#define IDS_SUMMARY_TS          62340 /* "Ts: " sample time */
#define IDS_SUMMARY_TD          62341 /* "Td: " derivative time */
#define IDS_SUMMARY_TI          62342 /* "Ti: " integral time */
#define IDS_SUMMARY_KP          62343 /* "Kp: " gain */
#define IDS_SUMMARY_AR          62346 /* "AR: ": AR number */
#define IDS_SUMMARY_LEVEL1      62347 /* "Level1: " */
#define IDS_SUMMARY_LEVEL2      62348 /* "Level2: " */
#define IDS_SUMMARY_MAX         62349 /* "Max: " maximum level */
#define IDS_SUMMARY_AR_GAIN     62350 /* "Gain: " */
#define IDS_SUMMARY_START_STOP  62351 /* "StSp: " start/stop offset */
#define IDS_SUMMARY_OFFSET      62352 /* "Offset: " */
#define IDS_SUMMARY_RATE        62353 /* "Rate: " */
#define IDS_SUMMARY_DIVISOR     62443 /* "Divisor", followed by ":" */

/* ---- Captions of hovered input pins --------------------------------------- */
#define IDS_PIN_SET             62383 /* RS trigger: set */
#define IDS_PIN_RESET           62384 /* RS trigger: reset */
#define IDS_PIN_ENABLE          62385
#define IDS_PIN_PARAMETER       62386 /* a wired parameter value */
#define IDS_PIN_PWM_SELECT      62387 /* PWM: selector bit, followed by 1 to 3 */
#define IDS_PIN_SHIFT_DATA      62388
#define IDS_PIN_COUNT           62389
#define IDS_PIN_RST             62390
#define IDS_PIN_UPPER           62391
#define IDS_PIN_LOWER           62392
#define IDS_PIN_DIRECTION       62393
#define IDS_PIN_TRIGGER         62394
#define IDS_PIN_SV              62395
#define IDS_PIN_PV              62396
#define IDS_PIN_TS              62397
#define IDS_PIN_KP              62398
#define IDS_PIN_TI              62399
#define IDS_PIN_TD              62400
#define IDS_PIN_AR_SELECT       62401 /* AR: level select (bits 1 and 2 in mode 2) */
#define IDS_PIN_LEVEL           62402 /* AR: followed by the level's number */
#define IDS_PIN_MAX             62403
#define IDS_PIN_START_STOP      62404
#define IDS_PIN_RATE            62405
#define IDS_PIN_GAIN            62406
#define IDS_PIN_OFFSET          62407
#define IDS_PIN_STOP            62408

#endif /* FBD_RESOURCE_IDS_H */
