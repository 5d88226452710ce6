/* Ids of the texts of BlockStudio's program file. */
#ifndef FBD_FILE_IDS_H
#define FBD_FILE_IDS_H

#define IDS_EARLY_FILE_HEADER     62306 /* "Quav Ver:0.1": header of the one file variant with extra fields */

#endif /* FBD_FILE_IDS_H */
