/* Ids of the ladder view's grid painting: the header, legend and status
 * strip texts and the legend's buttons. Plain #define lines and comments,
 * read by the resource scripts and by C++ code alike. */
#ifndef RUNGSTUDIO_VIEW_IDS_H
#define RUNGSTUDIO_VIEW_IDS_H

#define IDS_GRID_CURRENT_CELL     61446
#define IDS_GRID_CURRENT_COMMENT  61447
#define IDS_GRID_LEGEND_EDITING   61448
#define IDS_GRID_FREE_CELLS       61449
#define IDS_GRID_FREE_CELLS_AFTER 61450
#define IDS_GRID_MODE_LABEL       61451
#define IDS_GRID_MODE_EDITING     61452
#define IDS_GRID_MODE_MONITORING  61453
#define IDS_GRID_MODE_SIMULATING  61454
#define IDS_GRID_LEGEND_RUNNING   61621
/* Weekday names of the clock elements' labels and the printed listing,
 * Sunday first: 61486 + day number (0 to 6). */
#define IDS_LABEL_WEEKDAY_FIRST   61486
#define IDS_LABEL_WEEKDAY_LAST    61492
#define IDS_GRID_TEXT_BUTTON      61725

/* The legend's buttons: operand lists by family, and the text button. */
#define ID_GRID_LIST_M            32873
#define ID_GRID_LIST_SPARE        32874
#define ID_GRID_LIST_T            32875
#define ID_GRID_LIST_C            32876
#define ID_GRID_LIST_R            32877
#define ID_GRID_LIST_G            32878
#define ID_GRID_LIST_H            32879
#define ID_GRID_TEXT_BUTTON       32883

#endif
