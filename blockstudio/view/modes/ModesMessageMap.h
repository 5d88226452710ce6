/*
 * Packs a block of message-map entries into one macro, which expands inside the message map of the
 * class that has the named handlers. Commands with their own logic are routed to a handler each,
 * while a group of update entries shares OnUpdateByRunMode, which tells them apart by the id in
 * its CCmdUI argument.
 */
#pragma once
// The view's message-map entries of the run modes, the tool windows, Page
// Format and the commands it enables by its run modes.
#include "fbd_app_ids.h"
#include "fbd_view_mode_ids.h"

// An id routed to OnUpdateByRunMode also needs a row in kRules: without one the handler returns
// without calling Enable, and a row without an entry here is not reached through this macro.
// ID_WRITE, for example, finds LinkedNoTransfer there. Each line but the last must end in a
// backslash.
#define MODES_MESSAGE_ENTRIES \
    ON_COMMAND(ID_KEY_PAD, OnKeyPad) ON_UPDATE_COMMAND_UI(ID_KEY_PAD, OnUpdateKeyPad) \
    ON_COMMAND(ID_FBD_VIEW, OnFbdView) ON_UPDATE_COMMAND_UI(ID_FBD_VIEW, OnUpdateFbdView) \
    ON_COMMAND(ID_RUN, OnRun) ON_UPDATE_COMMAND_UI(ID_RUN, OnUpdateRun) \
    ON_COMMAND(ID_STOP, OnStop) \
    ON_COMMAND(ID_QUIT, OnQuit) \
    ON_UPDATE_COMMAND_UI(ID_SIMULATOR, OnUpdateSimulator) \
    ON_COMMAND(ID_PAUSE_SIMULATION, OnPauseSimulation) \
    ON_UPDATE_COMMAND_UI(ID_PAUSE_SIMULATION, OnUpdatePauseSimulation) \
    ON_COMMAND(ID_END_SIMULATION, OnEndSimulation) \
    ON_UPDATE_COMMAND_UI(ID_END_SIMULATION, OnUpdateEndSimulation) \
    ON_COMMAND(ID_PAGE_FORMAT, OnPageFormat) ON_UPDATE_COMMAND_UI(ID_PAGE_FORMAT, OnUpdatePageFormat) \
    ON_COMMAND(ID_STATUS_PANEL, OnToggleStatusPanel) \
    ON_UPDATE_COMMAND_UI(ID_STATUS_PANEL, OnUpdateToggleStatusPanel) \
    ON_COMMAND(ID_HS_SETTINGS, OnToggleHsSettings) \
    ON_UPDATE_COMMAND_UI(ID_HS_SETTINGS, OnUpdateToggleHsSettings) \
    ON_WM_KEYDOWN() ON_WM_KEYUP() \
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_LINK_COM_PORT, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_TITLE_BLOCK, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE_ALL, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW_FBD, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_WRITE, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_READ, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_PARAMETERS_LIST, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_SET_ANALOG, OnUpdateByRunMode) \
    ON_UPDATE_COMMAND_UI(ID_TABLE_EDITOR, OnUpdateByRunMode)
