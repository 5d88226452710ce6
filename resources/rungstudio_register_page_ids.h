/* Resource ids of the element dialog's HMI, data link, data register and
 * MODBUS pages and of the data register list. The pages also use the shared
 * controls of rungstudio_element_ids.h (number list 1013, range 1014, mode
 * list 1019 with its text 1020, note 1211, picture 1218, symbol button
 * 1319). Keep this file to
 * #define lines, comments and that one include. */
#ifndef RUNGSTUDIO_REGISTER_PAGE_IDS_H
#define RUNGSTUDIO_REGISTER_PAGE_IDS_H

#include "rungstudio_element_ids.h"

/* ---- Dialogs --------------------------------------------------------------- */
#define IDD_ELEMENT_H_PAGE        5768
#define IDD_ELEMENT_L_PAGE        5770
#define IDD_ELEMENT_DR_PAGE       5781
#define IDD_ELEMENT_MU_PAGE       5782
#define IDD_DATA_REG_LIST         268

/* HMI page */
#define IDC_HMI_MODE_RANGE        1043
#define IDC_HMI_EDIT_SCREENS      1321

/* Data link page: the direction is the mode list 1019 */
#define IDC_LINK_HEADING          1028
#define IDC_LINK_START            1025
#define IDC_LINK_FIRST_LIST       1069   /* families (direction 1) or word blocks (direction 2) */
#define IDC_LINK_SECOND_LIST      1070   /* this station's words (direction 1) or families (direction 2) */
#define IDC_LINK_COUNT            1071

/* Data register page */
#define IDC_DR_REF_NUMBER         1004
#define IDC_DR_VALUE              1009
#define IDC_DR_SOURCE             1026
#define IDC_DR_HEX                1036

/* MODBUS page: the function code is the mode list 1019 */
#define IDC_MU_VALUE              1009
#define IDC_MU_STATION            1289
#define IDC_MU_ADDRESS            1296
#define IDC_MU_REGISTER_RADIO     1298
#define IDC_MU_CONSTANT_RADIO     1299
#define IDC_MU_REGISTER           1300
#define IDC_MU_DATA_CAPTION       1309
#define IDC_MU_STATION_CAPTION    1317
#define IDC_MU_HEADING            1323

/* Data register list */
#define IDC_DATA_REG_LIST         1279

/* ---- Strings --------------------------------------------------------------- */
#define IDS_HMI_MODE_1            61499
#define IDS_HMI_MODE_2            61500
#define IDS_HMI_NOTE              61647
#define IDS_LINK_HEADING          61508
#define IDS_LINK_SEND             61509
#define IDS_LINK_RECEIVE          61510
#define IDS_LINK_NOTE             61648
#define IDS_LADDER_MU_FUNCTION_1         61698
/* Function 2's text has an id of its own: 61699 is the save prompt. */
#define IDS_LADDER_MU_FUNCTION_2         61780
#define IDS_LADDER_MU_FUNCTION_3         61700
#define IDS_LADDER_MU_FUNCTION_4         61701
#define IDS_LADDER_MU_FUNCTION_5         61702
#define IDS_LADDER_MU_FUNCTION_6         61779
#define IDS_LADDER_MU_CONSTANT_READ      61756
#define IDS_LADDER_MU_HEADING_STATUS     61757
#define IDS_LADDER_MU_READ_REGISTERS     61758
#define IDS_LADDER_MU_READ_ANSWER        61759
#define IDS_LADDER_MU_INPUT_REGISTERS    61760
#define IDS_LADDER_MU_INPUT_ANSWER       61761
#define IDS_LADDER_MU_HEADING_REGISTER   61762
#define IDS_LADDER_MU_CONSTANT_INPUT     61763
#define IDS_LADDER_MU_HOLDING_ANSWER     61764
#define IDS_LADDER_MU_INPUT_REG_REGISTERS 61765
#define IDS_LADDER_MU_INPUT_REG_ANSWER   61766
#define IDS_LADDER_MU_WRITE_REGISTER     61767
#define IDS_LADDER_MU_WRITE_ANSWER       61768
#define IDS_LADDER_MU_CONSTANT_ANSWER    61769
#define IDS_LADDER_MU_CONSTANT_HOLDING   61770
#define IDS_LADDER_MU_CONSTANT_WRITE_ANSWER 61771

#endif /* RUNGSTUDIO_REGISTER_PAGE_IDS_H */
