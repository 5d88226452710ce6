#pragma once
// The view's message-map entries of block and comment properties.
#include "fbd_app_ids.h"

#define PROPERTIES_MESSAGE_ENTRIES \
    ON_WM_LBUTTONDBLCLK() \
    ON_COMMAND(ID_PROPERTIES, OnProperties) \
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES, OnUpdateProperties)
