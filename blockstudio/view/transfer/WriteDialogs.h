#pragma once
// The program's own dialogs as Write and the downloads use them: a message
// in the message dialog, a question by string id in the confirmation dialog.
#include "core/CString.h"
#include "core/Types.h"

void ShowWriteMessage(const CString& text);
// TRUE for OK.
BOOL ConfirmWrite(UINT textId);
BOOL ConfirmWriteText(const CString& text);
