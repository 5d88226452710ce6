#pragma once
// Two hexadecimal keys typed in a row into a closed number list choose a
// number: the first key (but the main row's 0) chooses its digit's entry and
// opens the list, the second makes a two-digit number with the first and
// closes it. A number the list lacks falls back to the second key's digit,
// 00 and a digit the list lacks to the first entry. The element pages and
// the contact operand dialog share it. A key pressed under Ctrl or Alt is
// a command and chooses nothing.
#include "core/Types.h"

class CComboBox;

// Handles key `key` typed into `list`; `typeAheadKey` keeps the first key
// between the two. TRUE when the key chose an entry (the caller then acts
// as on the user's choice), FALSE when the key is not for the list.
BOOL TypeAheadNumberKey(CComboBox& list, UINT key, int& typeAheadKey);
