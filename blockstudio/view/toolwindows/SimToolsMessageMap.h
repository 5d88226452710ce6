/*
 * A single macro holds the view's message map entries for four tool windows, pairing each command
 * with its toggle handler and its update handler, for use inside the view's message map.
 */
#pragma once
// The view's message-map entries of the simulation's tool windows.
#include "fbd_app_ids.h"
#include "fbd_sim_tool_ids.h"

#define SIM_TOOLS_MESSAGE_ENTRIES \
    ON_COMMAND(ID_SIM_ANALOG_TOOL, OnToggleSimAnalogTool) \
    ON_UPDATE_COMMAND_UI(ID_SIM_ANALOG_TOOL, OnUpdateToggleSimAnalogTool) \
    ON_COMMAND(ID_ANALOG_TOOL, OnToggleAnalogTool) \
    ON_UPDATE_COMMAND_UI(ID_ANALOG_TOOL, OnUpdateToggleAnalogTool) \
    ON_COMMAND(ID_ANALOG_TEMP_TOOL, OnToggleAnalogTempTool) \
    ON_UPDATE_COMMAND_UI(ID_ANALOG_TEMP_TOOL, OnUpdateToggleAnalogTempTool) \
    ON_COMMAND(ID_IO_STATUS, OnToggleIoStatusWindow) \
    ON_UPDATE_COMMAND_UI(ID_IO_STATUS, OnUpdateToggleIoStatusWindow)
