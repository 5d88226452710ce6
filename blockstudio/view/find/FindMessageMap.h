#pragma once
// The view's message-map entries of Find and the symbol table.
#include "fbd_app_ids.h"
#include "fbd_find_ids.h"

#define FIND_MESSAGE_ENTRIES \
    ON_COMMAND(ID_EDIT_FIND, OnFind) ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateNotKeyPad) \
    ON_COMMAND(ID_SYMBOL, OnSymbol)
