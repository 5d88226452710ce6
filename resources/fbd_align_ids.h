/* Ids of the automatic alignment command and its refusal. */
#ifndef FBD_ALIGN_IDS_H
#define FBD_ALIGN_IDS_H

#define ID_AUTO_ALIGN          32805
#define IDS_ALIGN_TOO_MANY     62246 /* "The blocks is too many to align automatically" */

#endif
