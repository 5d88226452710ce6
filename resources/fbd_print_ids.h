/* Ids of BlockStudio's printed pages: the title block, the parameter list
 * pages and the print job's messages. Plain #define lines, read by the
 * resource script and by C++ code alike. */
#ifndef FBD_PRINT_IDS_H
#define FBD_PRINT_IDS_H

#define IDS_PRINT_NO_PRINTER      62245 /* "Please Install Printer Before Print!" */
#define IDS_PRINT_NO_DEVICE       62105 /* "Can not find printer device!" */
#define IDS_PRINT_LABEL           62195 /* "Label" */
#define IDS_PRINT_FUNCTION        62196 /* "Function" */
#define IDS_PRINT_PARAMETERS      62197 /* "Parameters" */
#define IDS_PRINT_TITLE           62198 /* "Title:"; 62199 to 62203 the other title labels */
#define IDS_PRINT_PAGE            62204 /* " Page:" */
#define IDS_PRINT_OUTPUT_TYPE     61495 /* "Output type:" */
#define IDS_PRINT_PWM_TRAIN       62381
#define IDS_PRINT_PWM_CHANNELS    62382

/* The title block dialog. */
#define IDD_TITLE_BLOCK           520
#define IDC_TITLE_TEXT            1298
#define IDC_TITLE_COMPANY         1299
#define IDC_TITLE_PROGRAMMER      1011
#define IDC_TITLE_REMARK          1008
#define IDC_TITLE_VERSION         1010
#define IDC_TITLE_DATE            1004
#define IDC_TITLE_SEVENTH         1019
#define IDC_PRINT_DIAGRAM         1300
#define IDC_PRINT_PARAM_LIST      1301
#define IDC_PRINT_HMI             1302
#define IDC_PRINT_TITLE_BLOCK     1425
#define IDC_PAGE_SIZE             1368
#define IDS_PAGE_SIZE_LARGE       63840 /* the page size items, large to small */

#endif /* FBD_PRINT_IDS_H */
