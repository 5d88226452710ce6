#pragma once
// What a test of an editor's resource library checks of its menus and
// toolbars: every command on them has a string with its status-bar prompt
// and, after a line break, its tool tip.
#include "core/CResourceLibrary.h"

#include <string>
#include <vector>

// The faults found, one a line ("menu 129: command 32771 has no tip"); a
// menu or toolbar the library lacks is one too.
std::vector<std::string> CommandsWithoutPromptAndTip(const CResourceLibrary& library, const std::vector<UINT>& menus,
                                                     const std::vector<UINT>& toolbars);
