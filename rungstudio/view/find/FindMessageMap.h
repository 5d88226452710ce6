#pragma once
// The view's message-map entries of Find and Replace.
#include "rungstudio_find_ids.h"

#define FIND_MESSAGE_ENTRIES \
    ON_COMMAND(ID_LADDER_FIND, OnFind) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_FIND, OnUpdateFindReplace) \
    ON_COMMAND(ID_LADDER_REPLACE, OnReplace) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_REPLACE, OnUpdateFindReplace)
