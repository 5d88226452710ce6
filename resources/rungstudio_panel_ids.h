/* Resource ids of the relay on the ladder view: the texts its menu shows.
 * Plain numbers shared by the resource scripts and the C++ code; keep this
 * file to #define lines and comments. */
#ifndef RUNGSTUDIO_PANEL_IDS_H
#define RUNGSTUDIO_PANEL_IDS_H

/* A menu action that needs a linked relay, none being linked. */
#define IDS_PANEL_NEEDS_LINK        61572
/* The run menu's write entry while a linked relay runs. */
#define IDS_PANEL_CLEAR_LINKED      61589

#endif
