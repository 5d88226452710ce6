#pragma once
// The view's message-map entries of its own commands: scrolling and the
// wheel, the right button, panel and grid, the display toggles, the model,
// comment lines, the row layouts, the row clipboard, the run's pause, the
// relay's error state and the update handlers of the link, compare and
// print commands.
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#define VIEW_COMMAND_ENTRIES \
    ON_WM_VSCROLL() ON_WM_MOUSEWHEEL() ON_WM_RBUTTONDOWN() \
    ON_COMMAND(ID_LADDER_PANEL_MODE, OnPanelMode) ON_UPDATE_COMMAND_UI(ID_LADDER_PANEL_MODE, OnUpdatePanelMode) \
    ON_COMMAND(ID_LADDER_SHOW_GRID, OnShowGrid) ON_UPDATE_COMMAND_UI(ID_LADDER_SHOW_GRID, OnUpdateShowGrid) \
    ON_COMMAND(ID_LADDER_REMOVE_COMMENTS, OnRemoveCommentLines) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_REMOVE_COMMENTS, OnUpdateRemoveCommentLines) \
    ON_COMMAND(ID_LADDER_SELECT_MODEL, OnSelectModel) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_SELECT_MODEL, OnUpdateSelectModel) \
    ON_COMMAND(ID_LADDER_BLOCK_PASTE, OnBlockPaste) ON_UPDATE_COMMAND_UI(ID_LADDER_BLOCK_PASTE, OnUpdateBlockPaste) \
    ON_COMMAND(ID_LADDER_BLOCK_COPY, OnBlockCopy) ON_UPDATE_COMMAND_UI(ID_LADDER_BLOCK_COPY, OnUpdateBlockCopyCut) \
    ON_COMMAND(ID_LADDER_BLOCK_CUT, OnBlockCut) ON_UPDATE_COMMAND_UI(ID_LADDER_BLOCK_CUT, OnUpdateBlockCopyCut) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_LINK_COM_PORT, OnUpdateLinkComPort) \
    ON_COMMAND(ID_LADDER_SHOW_TOOLBARS, OnShowToolbars) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_SHOW_TOOLBARS, OnUpdateShowToolbars) \
    ON_COMMAND_RANGE(ID_LADDER_SHOW_LEGEND, ID_LADDER_SHOW_CAPACITY, OnDisplayToggle) \
    ON_UPDATE_COMMAND_UI_RANGE(ID_LADDER_SHOW_LEGEND, ID_LADDER_SHOW_CAPACITY, OnUpdateDisplayToggle) \
    ON_COMMAND(ID_LADDER_PAUSE_SIM, OnPauseSimulation) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_PAUSE_SIM, OnUpdatePauseSimulation) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_COMPARE, OnUpdateCompare) \
    ON_COMMAND(ID_LADDER_READ_ERROR, OnReadErrorState) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_READ_ERROR, OnUpdateReadErrorState) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_PRINT, OnUpdatePrint) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_PRINT_PREVIEW, OnUpdatePrint) \
    ON_COMMAND_RANGE(ID_LADDER_HEX_DISPLAY, ID_LADDER_HEX_DISPLAY, OnDisplayToggle) \
    ON_UPDATE_COMMAND_UI_RANGE(ID_LADDER_HEX_DISPLAY, ID_LADDER_HEX_DISPLAY, OnUpdateDisplayToggle) \
    ON_COMMAND(ID_LADDER_FOUR_CELLS, OnSetFourCellLayout) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_FOUR_CELLS, OnUpdateFourCellLayout) \
    ON_COMMAND(ID_LADDER_SIX_CELLS, OnSetSixCellLayout) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_SIX_CELLS, OnUpdateSixCellLayout)
