/*
 * Ties each alignment command to its handler and its enabling test in one macro for the view's
 * message map; the four edge commands share one test, automatic alignment has its own.
 */
#pragma once
// The view's message-map entries of the alignment commands.
#include "fbd_align_ids.h"
#include "fbd_app_ids.h"

#define ALIGN_MESSAGE_ENTRIES \
    ON_COMMAND(ID_ALIGN_UP, OnAlignUp) ON_UPDATE_COMMAND_UI(ID_ALIGN_UP, OnUpdateAlign) \
    ON_COMMAND(ID_ALIGN_DOWN, OnAlignDown) ON_UPDATE_COMMAND_UI(ID_ALIGN_DOWN, OnUpdateAlign) \
    ON_COMMAND(ID_ALIGN_LEFT, OnAlignLeft) ON_UPDATE_COMMAND_UI(ID_ALIGN_LEFT, OnUpdateAlign) \
    ON_COMMAND(ID_ALIGN_RIGHT, OnAlignRight) ON_UPDATE_COMMAND_UI(ID_ALIGN_RIGHT, OnUpdateAlign) \
    ON_COMMAND(ID_AUTO_ALIGN, OnAutoAlign) ON_UPDATE_COMMAND_UI(ID_AUTO_ALIGN, OnUpdateAutoAlign)
