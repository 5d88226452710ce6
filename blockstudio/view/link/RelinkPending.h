#pragma once
// Set while the Link command opens a new program for a relay whose model the
// program in hand does not fit: the new program's view then links without
// showing the Link Com Port dialog again.
extern int g_bRelinkPending;
