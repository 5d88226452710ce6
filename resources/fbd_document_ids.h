/* Ids of BlockStudio's document and its Select Model dialog. */
#ifndef FBD_DOCUMENT_IDS_H
#define FBD_DOCUMENT_IDS_H

/* ---- Select Model dialog ------------------------------------------------- */
#define IDD_SELECT_MODEL          153
#define IDC_MODEL_LIST            1000  /* combo box of the model names */
#define IDC_MODEL_DESCRIPTION     1001  /* the chosen model's description */
#define IDC_MODEL_PICTURE         1269  /* the picture shown */
#define IDC_MODEL_PICTURE_LARGE   1292  /* source picture for screens above 96 dpi */
#define IDC_MODEL_PICTURE_SMALL   1293  /* source picture for screens of 96 dpi or less */
#define IDC_MODEL_FAMILY          1415  /* combo box of the model family */
#define IDB_MODEL_PICTURE_SMALL   1294
#define IDB_MODEL_PICTURE_LARGE   1295

/* ---- Strings of the document --------------------------------------------- */
#define IDS_TYPE_ERROR            62110 /* "QM5 type error!" */
#define IDS_SAVE_FILTER           62295 /* "QM5 FBD Files(*.tbk)|*.tbk||" */
#define IDS_FILE_HEADER           62323 /* header text of program files (the file format's script) */
#define IDS_FAMILY_STANDARD       62296 /* entry 0 of the family box */
#define IDS_FAMILY_COMPACT        62297 /* entry 1 of the family box */

#endif /* FBD_DOCUMENT_IDS_H */
