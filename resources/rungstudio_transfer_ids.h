/* Resource ids of RungStudio's Write and Read commands: the commands, their
 * questions and messages, and the captions the progress window shows while
 * a program is written. Plain numbers shared by the resource scripts and the
 * C++ code; keep this file to #define lines and comments. The checks before
 * a write keep their texts' ids in rungstudio/check/WriteChecks.h. */
#ifndef RUNGSTUDIO_TRANSFER_IDS_H
#define RUNGSTUDIO_TRANSFER_IDS_H

#define ID_LADDER_READ               32785
#define ID_LADDER_WRITE              32787

/* The Write command's refusals and questions. */
#define IDS_LADDER_ROW_LAYOUT        61582 /* also relay error 8 */
#define IDS_LADDER_WRITE_MONITORING  61589
#define IDS_LADDER_MODEL_MISMATCH    61590
#define IDS_LADDER_TO_LADDER_MODE    61591
#define IDS_LADDER_PASSWORD_REFUSED  61592
#define IDS_LADDER_OVERWRITE         61593
#define IDS_LADDER_STOP_TO_WRITE     61706
#define IDS_LADDER_SIX_CELL_ROWS     61774
/* The Read command's. */
#define IDS_LADDER_NOT_LADDER_MODE   61603
#define IDS_LADDER_SAVE_BEFORE_READ  61604
/* The end of a write. */
#define IDS_LADDER_RUN_AFTER_WRITE   61707
#define IDS_LADDER_WRITE_DONE        61708
/* A write that failed after the relay's program was cleared, and one that
 * ended after it had stopped the running relay. */
#define IDS_LADDER_WRITE_INCOMPLETE  61975
#define IDS_LADDER_LEFT_STOPPED      61976

/* Progress captions of the write, one per step. */
#define IDS_WRITING_ROWS             61594
#define IDS_WRITING_TIMERS           61595
#define IDS_WRITING_COUNTERS         61596
#define IDS_WRITING_COMPARATORS      61597
#define IDS_WRITING_CLOCKS           61598
#define IDS_WRITING_SCREENS          61599
#define IDS_WRITING_ANALOG_INPUTS    61600
#define IDS_WRITING_PWM              61601
#define IDS_WRITING_DATA_LINKS       61602
#define IDS_WRITING_GLYPHS           61605
#define IDS_WRITING_SHIFT            61672
#define IDS_WRITING_ADD_SUB          61673
#define IDS_WRITING_MUL_DIV          61674
#define IDS_WRITING_MUX              61675
#define IDS_WRITING_PID              61676
#define IDS_WRITING_RAMPS            61677
#define IDS_WRITING_REGISTERS        61678
#define IDS_WRITING_ANALOG_OUTPUTS   61680
#define IDS_WRITING_MODBUS           61703

/* Progress captions of the read and of the compare's read. The register
 * values share their caption with the write's. */
#define IDS_READING_ROWS             61606
#define IDS_READING_TIMERS           61607
#define IDS_READING_COUNTERS         61608
#define IDS_READING_COMPARATORS      61609
#define IDS_READING_CLOCKS           61610
#define IDS_READING_SCREENS          61611
#define IDS_READING_ANALOG_INPUTS    61612
#define IDS_READING_PWM              61613
#define IDS_READING_DATA_LINKS       61614
#define IDS_READING_GLYPHS           61615
#define IDS_READING_SHIFT            61664
#define IDS_READING_ADD_SUB          61665
#define IDS_READING_MUL_DIV          61666
#define IDS_READING_RAMPS            61667
#define IDS_READING_PID              61668
#define IDS_READING_MUX              61669
#define IDS_READING_REGISTER_VALUES  61678
#define IDS_READING_REGISTERS        61679
#define IDS_READING_ANALOG_OUTPUTS   61681
#define IDS_READING_MODBUS           61704
/* The compare could not read the relay's whole program. */
#define IDS_COMPARE_INCOMPLETE       61716

#endif
