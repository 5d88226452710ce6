#pragma once
// The password frame of the password dialogs: "PA" with four hexadecimal
// digits; the relay's reply says at byte 7 whether it took the password.
#include "core/CString.h"
#include "core/Types.h"
#include "protocol/RelayFrame.h"

class CWnd;

// The value of a password field: its hexadecimal digits; empty gives 0.
int PasswordTextValue(const CString& text);
// The value of a new password field: "FFFF", the relay's "no password",
// gives 0 as an empty field does.
int NewPasswordTextValue(const CString& text);
// Tells the user the relay refused a password.
void ShowPasswordRefused(CWnd* parent);

class CPasswordExchange {
public:
    // Sends the password; FALSE when the exchange failed (already reported).
    BOOL Send(int password);
    // After Send: the relay refused the password.
    BOOL Refused() const;

private:
    BYTE m_reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
