/* Resource ids of RungStudio's Monitor command. Plain numbers shared by the
 * resource scripts and the C++ code; keep this file to #define lines and
 * comments. The command's other texts are the Read command's (61592, 61603,
 * 61604), the run state's (61617, 61618) and the link's (61586). */
#ifndef RUNGSTUDIO_MONITOR_IDS_H
#define RUNGSTUDIO_MONITOR_IDS_H

/* The offer to read the relay's program before monitoring it. */
#define IDS_LADDER_READ_FIRST        61616

#endif
