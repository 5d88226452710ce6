/* Ids of the strings of the program transfer (Write and the download). */
#pragma once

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
