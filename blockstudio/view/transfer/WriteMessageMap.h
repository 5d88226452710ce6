#pragma once
// The view's message-map entry of the Write command; the view enables it by
// its run modes with the other link commands.
#include "fbd_app_ids.h"

#define WRITE_MESSAGE_ENTRIES ON_COMMAND(ID_WRITE, OnWrite)
