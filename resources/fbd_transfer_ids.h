/* Ids of the strings of the program transfer (Write and the download). */
#pragma once

/* The password refusal (IDS_PASSWORD_ERROR) is the shared password dialog's. */
#include "common_link_dialog_ids.h"

#define IDS_WRITE_CHARACTERS        62183 /* progress: editable characters */
#define IDS_WRITE_Q_COILS           62184 /* progress: Q outputs (and analog outputs) */
#define IDS_WRITE_Y_COILS           62185
#define IDS_WRITE_M_COILS           62186
#define IDS_WRITE_N_COILS           62187
#define IDS_WRITE_H_COILS           62188
#define IDS_WRITE_L_COILS           62189
#define IDS_WRITE_P_COILS           62190
#define IDS_WRITE_S_COILS           62191
#define IDS_WRITE_BLOCKS            62192
#define IDS_DATA_OUT_OF_RANGE       62162 /* "Data value over rang", among the shared strings */
#define IDS_RUN_AFTER_WRITE         62432 /* the relay was stopped for the write: start it again? */
#define IDS_WRITE_COMPLETE          62433
#define IDS_BLOCK_WITHOUT_NAME      62490 /* a function block has no name: the download stops */
#define IDS_WRITE_NO_STATION_ID     62491 /* written, but the station ID did not go in */
#define IDS_WRITE_NO_ANALOG         62492 /* written, but the analog input settings did not go in */
#define IDS_WRITE_NO_ID_NOR_ANALOG  62493 /* written, but neither of them went in */
#define IDS_LEFT_STOPPED            62494 /* the write was given up after stopping the relay */
#define IDS_WRITE_INCOMPLETE        62475 /* failed after the clear: an incomplete program, stopped */
#define IDS_CONFIRM_LEFT_OUT        62476 /* %s: the D and d blocks the write leaves out; write the rest? */
#define IDS_WRITTEN_LEFT_OUT        62477 /* %s: the same blocks, named in the write's closing message */

/* The Write command's messages and questions. */
#define IDS_DIAGRAM_INCOMPLETE        62133 /* the diagram is not complete */
#define IDS_WRITE_WHILE_MONITORING    62151
#define IDS_MODEL_MISMATCH            62152
#define IDS_OLD_DATA_LOST             62153
#define IDS_CHANGE_TO_FBD             62156
#define IDS_NEEDS_CLOCK_MODE          62320 /* a clock mode the relay's version cannot carry */
#define IDS_NEEDS_KEY_INPUTS          62321
#define IDS_NEEDS_VALUE_INPUTS        62322
#define IDS_NEEDS_FW20_TIMER          62359 /* %s: the block's name */
#define IDS_NEEDS_FW20_CLOCK          62360
#define IDS_NEEDS_FW20_COMPARE        62361
#define IDS_NEEDS_FW26_BLOCK_NUMBER   62362
#define IDS_NEEDS_FW26_BLOCK          62363
#define IDS_NEEDS_FW26_TIMER_NUMBER   62364
#define IDS_NEEDS_FW26_COUNTER_MODE   62365
#define IDS_NEEDS_FW26_COUNTER_NUMBER 62366
#define IDS_NEEDS_FW26_CLOCK_NUMBER   62367
#define IDS_NEEDS_FW26_COMPARE_NUMBER 62368
#define IDS_NEEDS_FW26_HMI            62369
#define IDS_NEEDS_FW26_PWM_NUMBER     62370
#define IDS_NEEDS_FW26_PWM_MODE       62371
#define IDS_NEEDS_FW26_M              62372
#define IDS_NEEDS_FW26_N              62373
#define IDS_NEEDS_FW26_COMPARE_MODE   62413
#define IDS_NEEDS_FW26_PWM_SOURCE     62414
#define IDS_NEEDS_FW26_SHIFT          62415
#define IDS_STOP_TO_WRITE             62431
#define IDS_FIRMWARE_FUNCTION         62444 /* block name, kind, number, mode */
