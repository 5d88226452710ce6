#pragma once
// The outcome of the program check that runs before a program is saved,
// written to a relay, simulated, monitored or shown on the panel: either the
// program may be used, or the message that says why not (the view's
// CheckProgram shows it in a message box with the title text).
#include "core/CString.h"
#include "core/Types.h"

// Texts of the check in the resource library.
enum : UINT {
    IDS_CHECK_DUPLICATE_COIL = 61518,   // one argument: the coil's key
    IDS_CHECK_TITLE = 61519,
    IDS_CHECK_FAMILY_REFUSED = 61626,   // one argument: the family letters
};

// Model code bits of the capabilities the check asks for.
enum : int {
    kModelHasPwm = 0x04,
    kModelHasDataLink = 0x20,
};

struct ProgramCheckResult {
    BOOL bPassed = TRUE;
    UINT nMessageId = 0;      // IDS_CHECK_FAMILY_REFUSED or IDS_CHECK_DUPLICATE_COIL
    UINT nTitleId = 0;        // IDS_CHECK_TITLE
    CString strArgument;      // the family letters or the coil's key
    CString strMessage;       // the message text formatted with the argument
};

// The text of a refusal: the message of the resource library formatted
// with its one argument (the family letters or the coil's key).
CString ProgramCheckMessageText(UINT messageId, const CString& argument);
