/* Ids of BlockStudio's Find: the command, its dialog, controls and notice.
 * Plain #define lines and comments, read by the resource script and by C++
 * code alike. */
#ifndef FBD_FIND_IDS_H
#define FBD_FIND_IDS_H

#define ID_EDIT_FIND              57636
#define IDD_FIND                  258
#define IDC_FIND_NAME             1003
#define IDC_FIND_LABEL            1008
#define IDC_FIND_BY_NAME          1111
#define IDC_FIND_BY_LABEL         1013
#define IDC_FIND_UP               1014
#define IDC_FIND_DOWN             1015
#define IDC_FIND_NEXT             1113
#define IDS_SEARCH_FINISHED       62134 /* "Search finished!" */

#endif
