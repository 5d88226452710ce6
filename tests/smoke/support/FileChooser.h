#pragma once
// The toolkit's file chooser that the programs' open and save dialogs
// bring up, known by its title (the programs give it none of their own).
#include "backend/wx/WxAutomation.h"

// Whether the file chooser is up and keys pressed now reach it.
inline bool FileChooserHasKeys()
{
    return WxKeyboardWindowTitle() == "Select a file";
}
