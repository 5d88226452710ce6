#pragma once
// The view's message-map entries of block and comment properties and of
// the dialogs over the whole program's blocks and tables.
#include "fbd_app_ids.h"

#define PROPERTIES_MESSAGE_ENTRIES \
    ON_WM_LBUTTONDBLCLK() \
    ON_COMMAND(ID_PROPERTIES, OnProperties) \
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES, OnUpdateProperties) \
    ON_COMMAND(ID_PARAMETERS_LIST, OnParametersList) \
    ON_COMMAND(ID_SET_ANALOG, OnSetAnalog) \
    ON_COMMAND(ID_TABLE_EDITOR, OnTableEditor)
