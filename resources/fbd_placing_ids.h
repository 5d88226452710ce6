/* Ids of the palette and of placing blocks that fbd_app_ids.h does not hold.
 * Plain numbers shared by the resource scripts and the C++ code; keep this
 * file to #define lines and comments. */
#ifndef FBD_PLACING_IDS_H
#define FBD_PLACING_IDS_H

#define IDS_TIMER_TWIN_NUMBERS 62237 /* a new timer in the twin flash mode with one timer number left */

#endif
