/* Ids of the strings of the Monitor command. */
#pragma once

#define IDS_MONITOR_READ_FIRST      62147 /* offer to read the relay's program before monitoring */
