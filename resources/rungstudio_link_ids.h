/* Resource ids of RungStudio's relay link: the texts of the transaction and
 * the device dialogs. Plain numbers shared by the resource scripts and the
 * C++ code; keep this file to #define lines and comments. */
#ifndef RUNGSTUDIO_LINK_IDS_H
#define RUNGSTUDIO_LINK_IDS_H

/* Device commands of the view. */
#define ID_LADDER_MODULE_LANGUAGE   32817
#define ID_LADDER_OPTION_MASK       32884

/* Texts of the relay's error codes 1-8 (61575-61582). */
#define IDS_LADDER_RELAY_ERROR_1    61575
#define IDS_LADDER_RELAY_ERROR_8    61582
/* Error code 'A' and the station number read's refusals. */
#define IDS_LADDER_ID_ERROR         61584
#define IDS_LADDER_REPLACE_STATION  61585
/* The seven entries of the display language dialog's list (61950-61956). */
#define IDS_LADDER_CHARACTER_SET_1  61950
/* IDS_LADDER_MONITOR_ERROR (61586, rungstudio_ids.h): the relay does not answer. */

/* The Link command (ID_LADDER_LINK_COM_PORT, rungstudio_ids.h) and its dialogs (templates in common_link_dialogs.rc). */
#define IDS_LADDER_PORT_NOT_OPENED   61588
#define IDS_LADDER_RELAY_LINKED      61705
#define IDS_LADDER_NO_NETWORK_RELAY  61753

#endif
