/* Ids of the ladder program's printout: the listing's mode names and
 * labels, the page titles and headings, the title block's labels, the print
 * options and program information dialogs and the print messages. */
#pragma once

/* ---- Dialogs ---------------------------------------------------------------- */
#define IDD_LADDER_PROGRAM_INFO   219
#define IDD_LADDER_PRINT_OPTIONS  220
#define IDC_INFO_FIRST            1176   /* first to fifth text: 1176 to 1180 */
#define IDC_INFO_DATE             1181   /* shown, never stored */
#define IDC_INFO_SIXTH            1182   /* sixth to eighth text: 1182 to 1184 */
#define IDC_PRINT_TITLE_BLOCK     1185
#define IDC_PRINT_OPERAND_NOTES   1186
#define IDC_PRINT_COMMENT_LINES   1187
#define IDC_PRINT_PARAMETERS      1188
#define IDC_PRINT_HMI_SCREENS     1189
#define IDC_PRINT_FIRST_LINE      1190
#define IDC_PRINT_LAST_LINE       1191
#define IDC_PRINT_PREVIEW         1192
#define IDC_PRINT_SPARE_OPTION    1193
#define IDC_PRINT_PAPER           1318
#define ID_LADDER_PROGRAM_INFO    32824

/* ---- Listing: mode names (T 61460 + mode - 1, mode 0 61467; R 61480 + mode - 1) */
#define IDS_LISTING_TIMER_MODE_1  61460
#define IDS_LISTING_NO_MODE       61467
#define IDS_LISTING_CLOCK_MODE_1  61480
/* Listing labels */
#define IDS_LISTING_RESET_IN      61567
#define IDS_LISTING_DIRECTION      61568
#define IDS_LISTING_INPUT         61569
#define IDS_LISTING_SHIFT_BITS    61625
#define IDS_LISTING_FLAG          61740
#define IDS_LISTING_SHIFT_PULSE   61741
#define IDS_LISTING_SHIFT_OUTPUT  61742
#define IDS_LISTING_RAMP_OFFSET   61734
/* The ramp page's labels and mode names, which the listing shows too. */
#define IDS_LISTING_RAMP_MAXIMUM  61730
#define IDS_LISTING_RAMP_START    61731
#define IDS_LISTING_RAMP_RATE     61732
#define IDS_LISTING_RAMP_SCALE    61733
#define IDS_LISTING_RAMP_TIME     61735
#define IDS_LISTING_RAMP_MODE_1   61738
#define IDS_LISTING_RAMP_MODE_2   61739
#define IDS_LISTING_RAMP_LEVEL    61777
/* The MODBUS functions' names (function k: 61783 + k) and the labels of an
 * MU line's station, register address and data. The names are short forms
 * of the MU page's texts, which are too long for the mode column. */
#define IDS_LISTING_MU_FUNCTION_1 61784
#define IDS_LISTING_MU_FUNCTION_2 61785
#define IDS_LISTING_MU_FUNCTION_3 61786
#define IDS_LISTING_MU_FUNCTION_4 61787
#define IDS_LISTING_MU_FUNCTION_5 61788
#define IDS_LISTING_MU_FUNCTION_6 61789
#define IDS_LISTING_MU_STATION    61790
#define IDS_LISTING_MU_ADDRESS    61791
#define IDS_LISTING_MU_CONSTANT   61792
#define IDS_LISTING_MU_REGISTER   61793

/* ---- Pages ------------------------------------------------------------------ */
#define IDS_TITLE_PROGRAM         61546  /* title block labels 61546 to 61552 */
#define IDS_TITLE_AUTHOR          61547
#define IDS_TITLE_COMPANY         61548
#define IDS_TITLE_REMARKS         61549
#define IDS_TITLE_DATE            61550
#define IDS_TITLE_VERSION         61551
#define IDS_TITLE_PAGE            61552
#define IDS_LADDER_PAGE_TITLE     61553
#define IDS_LADDER_PAGE_LINES     61554
#define IDS_LISTING_COLUMN_KIND   61555
#define IDS_LISTING_PAGE_TITLE    61556
#define IDS_LISTING_COLUMN_NUMBER 61557
#define IDS_LISTING_COLUMN_MODE   61558
#define IDS_LISTING_COLUMN_VALUES 61559
#define IDS_LISTING_PRINTED_ON    61561
#define IDS_LISTING_HEADING_TIMER 61562  /* the transfer's element names */
#define IDS_LISTING_HEADING_COUNTER 61563
#define IDS_LISTING_HEADING_CLOCK 61564
#define IDS_LISTING_HEADING_COMPARE 61565
#define IDS_LISTING_HEADING_HMI   61566

/* ---- Messages ------------------------------------------------------------- */
#define IDS_PRINT_NO_PRINTER      61776
/* The preview that cannot start has a text of its own: 61705 is the link's. */
#define IDS_PRINT_PREVIEW_FAILED  61781
