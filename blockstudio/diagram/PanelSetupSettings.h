#pragma once
// Where the program keeps the relay's system settings. The front panel's
// setup pages, the Set ID dialog, Write and Read and the counter rule use
// these names.
//
// Entries of the setup values (CProgramDiagram::m_nPanelSetup), the panel's
// slots 4699 to 4707, by the relay field each is sent in:
enum PanelSetupSetting : int {
    SETUP_FLAG10 = 0,            // "SW" byte 10, 1-3
    SETUP_FLAG11 = 1,            // "SW" byte 11
    SETUP_FLAG9 = 2,             // "SW" byte 9
    SETUP_COUNTER_RETAIN = 3,    // "SW" byte 12: counters keep their counts
    SETUP_EXTENSION_FLAG = 4,    // "XW" byte 8, bit 0
    SETUP_EXTENSION_UNITS = 5,   // "XW" byte 7: expansion modules fitted, 0-3
    SETUP_KEYS_AS_INPUTS = 6,    // "XW" byte 8, bit 1: panel keys 4 to 7 act as Z01-Z04
    SETUP_EXTENSION_FLAGS = 7,   // "XW" byte 8 as the relay reported it, or as sent
    SETUP_MARKER_SCAN = 8,       // "SW" 'U' field 4: 1-4 scan M markers, 5-8 N markers
};

// Entries of the further system values (CSysSettings::m_nValues) that the
// setup pages show, sent in "SWM" fields a, b and f.
enum SystemSettingValue : int {
    SWM_SETTING_A = 0,       // one digit each, the setup page's two digits
    SWM_SETTING_B = 1,
    SWM_SIGNED_VALUES = 5,   // data registers hold signed values
};
