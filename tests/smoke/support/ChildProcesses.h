#pragma once
// What the smoke support does with the programs it starts beside the one
// under test (the X server, a window manager, an input method's daemon).
#include <string>

// Ends a child it started (a pid of 0 or less is none) and waits for it.
void StopChild(int pid);
// The first line a child writes to `fd`, without its end; empty when it
// wrote none before it closed the descriptor.
std::string ReadLineOf(int fd);
