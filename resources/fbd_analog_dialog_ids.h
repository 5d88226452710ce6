/* Ids of BlockStudio's analog block dialogs (Ai, AQ, V), the Set Analog
 * dialog, the MU block dialog and the simulation response table editor:
 * templates, controls and texts. Plain #define lines and comments, read by
 * the resource scripts and by C++ code alike. Entries of lists that the
 * code fills from the string table use 63800 to 63899. */
#ifndef FBD_ANALOG_DIALOG_IDS_H
#define FBD_ANALOG_DIALOG_IDS_H

/* The response table editor's templates and controls, shared by both
 * editors' libraries. */
#include "common_table_dialog_ids.h"

/* ---- Templates ------------------------------------------------------------ */
#define IDD_BLOCK_AINPUT          204
#define IDD_BLOCK_AQ              2034
#define IDD_BLOCK_V               858
#define IDD_SET_ANALOG            771
#define IDD_BLOCK_MU              5782

/* ---- Analog input dialog -------------------------------------------------- */
#define IDC_AINPUT_VALUE          1007
#define IDC_AINPUT_INFO           1423

/* ---- Analog output dialog ------------------------------------------------- */
#define IDC_AQ_MODE               1006
#define IDC_AQ_VALUE              1404
#define IDC_AQ_INFO               1094

/* ---- V dialog ------------------------------------------------------------- */
#define IDC_V_SOURCE              1371
#define IDC_V_OPERAND_LIST        1372
#define IDC_V_VALUE               1373
#define IDC_V_GAIN                1010
#define IDC_V_OFFSET              1004
#define IDC_V_RESULT              1008

/* ---- Set Analog: gain and offset of channels 1 to 8 ---------------------- */
#define IDC_ANALOG_GAIN1          1307
#define IDC_ANALOG_OFFSET1        1308
#define IDC_ANALOG_GAIN2          1008  /* channels 2 to 8: gain 1008 + 2 (n - 2), */
#define IDC_ANALOG_OFFSET2        1009  /* offset one above it */
#define IDC_ANALOG_GAIN8          1020
#define IDC_ANALOG_OFFSET8        1021

/* ---- MU (MODBUS) dialog --------------------------------------------------- */
#define IDC_MU_FUNCTION           1002
#define IDC_MU_KEY_LIST           1013  /* a list chosen by keys only; not stored */
#define IDC_MU_DESCRIPTION        1020
#define IDC_MU_DATA               1036
#define IDC_MU_REGISTER           1289
#define IDC_MU_STATION            1296
#define IDC_MU_DATA_REGISTER_RADIO 1298
#define IDC_MU_DATA_CONSTANT_RADIO 1299 /* first of the radio group */
#define IDC_MU_DATA_REGISTER      1300
#define IDC_MU_REGISTER_TEXT      1317
#define IDC_MU_DATA_TEXT          1414

/* ---- Texts of the program's string table ---------------------------------- */
#define IDS_AQ_MODE0              62409 /* descriptions of the four AQ modes */
#define IDS_AQ_MODE1              62410
#define IDS_AQ_MODE2              62411
#define IDS_AQ_MODE3              62412
#define IDS_AQ_SCALED             62429 /* after the register: the scaled value follows */
#define IDS_AINPUT_EXTRA_INFO     62445 /* %d channel, %d register */
#define IDS_AINPUT_INFO           62446 /* %d channel, %d register */
#define IDS_MU_FUNCTION1          62416 /* functions 1 to 5: 62416 to 62420 */
#define IDS_MU_FUNCTION6          62450
#define IDS_MU_CONSTANT_READ      61756 /* explanations of the data and the register */
#define IDS_MU_READ_REGISTERS     61758
#define IDS_MU_READ_ANSWER        61759
#define IDS_MU_INPUT_REGISTERS    61760
#define IDS_MU_INPUT_ANSWER       61761
#define IDS_MU_CONSTANT_INPUT     61763
#define IDS_MU_HOLDING_ANSWER     61764
#define IDS_MU_INPUT_REG_REGISTERS 61765
#define IDS_MU_INPUT_REG_ANSWER   61766
#define IDS_MU_WRITE_REGISTER     61767
#define IDS_MU_WRITE_ANSWER       61768
#define IDS_MU_CONSTANT_ANSWER    61769
#define IDS_MU_CONSTANT_INPUT_ANSWER 61770
#define IDS_MU_CONSTANT_WRITE_ANSWER 61771
/* The response table editor's texts. */
#define IDS_RULE_NAME             62328 /* a rule's name before its number */
#define IDS_RULE_LIMIT            62329
#define IDS_RULE_ROOT             62330
#define IDS_RULE_SETTINGS         62331

/* Entries of the lists the code fills. */
#define IDS_AQ_MODE_ITEM0         63800 /* four AQ modes: 63800 to 63803 */
#define IDS_MU_FUNCTION_ITEM1     63810 /* six functions: 63810 to 63815 */
#define IDS_RULE_ON               63820
#define IDS_RULE_OFF              63821

#endif /* FBD_ANALOG_DIALOG_IDS_H */
