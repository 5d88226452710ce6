#pragma once
// The checks the device address dialogs make before they close: a text that
// is no address keeps the dialog open with a message.
#include "core/CString.h"
#include "core/Types.h"

class CIPAddressCtrl;

// The address typed into the control into ip; FALSE, after the message,
// when it is no dotted IPv4 address.
BOOL TakeTypedAddress(const CIPAddressCtrl& control, CString& ip);
void ShowBadEntry(UINT nIDText);
