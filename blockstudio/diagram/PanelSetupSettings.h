#pragma once
// Where the program keeps relay system settings among its panel setup
// values (CProgramDiagram::m_nPanelSetup): the Set ID dialog edits them and
// Write sends them.
enum PanelSetupSetting : int {
    SETUP_FLAG9 = 1,
    SETUP_FLAG10 = 2,
    SETUP_FLAG11 = 3,
    SETUP_EXTENSION_UNITS = 5,
    SETUP_KEYS_AS_INPUTS = 6,
    SETUP_EXTENSION_FLAG = 7,
};
