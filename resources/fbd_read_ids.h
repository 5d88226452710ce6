/* Ids of the strings of the Read command and the uploads. */
#pragma once

#define IDS_READ_LADDER_MODE        62149 /* the relay holds a ladder program */
#define IDS_READ_BLOCKS             62173 /* progress texts of the upload */
#define IDS_READ_Q_COILS            62174
#define IDS_READ_Y_COILS            62175
#define IDS_READ_M_COILS            62176
#define IDS_READ_N_COILS            62177
#define IDS_READ_H_COILS            62178
#define IDS_READ_L_COILS            62179
#define IDS_READ_P_COILS            62180
#define IDS_READ_S_COILS            62181
#define IDS_READ_CHARACTERS         62182
#define IDS_READ_DATA_ERROR         62540 /* a logic record of a kind the relay cannot hold */
#define IDS_READ_UNAVAILABLE        62541 /* the program needs an operand the model lacks */
