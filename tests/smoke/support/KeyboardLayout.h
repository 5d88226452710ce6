#pragma once
// The keyboard layout the private X server gives its keys, as a user's
// desktop sets it: "de" (German), "fr" (French), "us".

// Sets the layout through the X server's keyboard extension and lets the
// program take the new keymap; FALSE when it could not be set.
bool SetKeyboardLayout(const char* layout);
