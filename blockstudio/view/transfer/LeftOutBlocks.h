#pragma once
// The blocks of a diagram that no relay record carries: the rising and
// falling edge blocks (D and d). A write leaves them out, so the user is
// told which before anything is sent and again when the write ends.
#include "core/CString.h"

class CItemList;

// Their names in list order, separated by ", "; empty when there are none.
CString BlocksLeftOutOfWrite(const CItemList& items);
