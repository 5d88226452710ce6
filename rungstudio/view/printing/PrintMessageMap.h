#pragma once
// The view's message-map entries of the print commands and the program
// information.
#include "rungstudio_edit_ids.h"
#include "rungstudio_print_ids.h"

#define PRINT_MESSAGE_ENTRIES \
    ON_COMMAND(ID_LADDER_PRINT, OnFilePrint) \
    ON_COMMAND(ID_LADDER_PRINT_PREVIEW, OnFilePrintPreview) \
    ON_COMMAND(ID_LADDER_PROGRAM_INFO, OnProgramInfo) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_PROGRAM_INFO, OnUpdateProgramInfo)
