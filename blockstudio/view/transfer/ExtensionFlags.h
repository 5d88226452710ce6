#pragma once
// The second value of the extension settings frame ("XW"), as the Write
// command and the Set ID dialog send it.
#include "core/CString.h"

// The extension flag in bit 0; the keys as inputs in bit 1, which relays
// take from version text 1.7 on.
int ExtensionFlagsValue(const CString& firmwareText, int extensionFlag, int keysAsInputs);
