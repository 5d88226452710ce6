/*
 * Ties each tool window command to two handlers of the view: one toggles the window, the other
 * greys or checks the command. The macro has to be expanded inside the view's message map.
 */
#pragma once
// The view's message-map entries of its tool windows' commands.
#include "rungstudio_ids.h"

// Each line but the last ends in a backslash; a pair added at the end needs one on the line before
// it.
#define TOOL_WINDOW_ENTRIES \
    ON_COMMAND(ID_LADDER_IO_STATUS_TOOL, OnToggleIoStatusWindow) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_IO_STATUS_TOOL, OnUpdateIoStatusWindow) \
    ON_COMMAND(ID_LADDER_STATUS_PANEL, OnToggleStatusPanel) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_STATUS_PANEL, OnUpdateStatusPanel) \
    ON_COMMAND(ID_LADDER_SIM_ANALOG_TOOL, OnToggleSimAnalogTool) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_SIM_ANALOG_TOOL, OnUpdateSimAnalogTool) \
    ON_COMMAND(ID_LADDER_ANALOG_INPUT_TOOL, OnToggleAnalogInputWindow) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_ANALOG_INPUT_TOOL, OnUpdateAnalogInputWindow) \
    ON_COMMAND(ID_LADDER_HIGH_SPEED_TOOL, OnToggleHighSpeedInputWindow) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_HIGH_SPEED_TOOL, OnUpdateHighSpeedInputWindow) \
    ON_COMMAND(ID_LADDER_TEMPERATURE_TOOL, OnToggleTemperatureWindow) \
    ON_UPDATE_COMMAND_UI(ID_LADDER_TEMPERATURE_TOOL, OnUpdateTemperatureWindow)
