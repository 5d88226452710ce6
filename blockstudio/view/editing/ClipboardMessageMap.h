#pragma once
// The view's message-map entries of the clipboard and the context menus.
#include "fbd_clipboard_ids.h"

#define CLIPBOARD_MESSAGE_ENTRIES \
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy) \
    ON_COMMAND(ID_EDIT_CUT, OnEditCut) \
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCutCopy) \
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCutCopy) \
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste) \
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste) \
    ON_COMMAND(ID_PASTE_HERE, OnPasteHere) \
    ON_UPDATE_COMMAND_UI(ID_PASTE_HERE, OnUpdatePasteHere) \
    ON_WM_RBUTTONDOWN()
