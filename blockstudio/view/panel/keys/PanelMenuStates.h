#pragma once
// The menu states the Select, Left and Right keys act in.
enum MenuState {
    kProgramEditing = 1,
    kBlockParameters = 2,
    kDataRegisters = 4,
    kClockRunMode = 6,
    kPasswordRunMode = 7,
    kSetupPages = 8,
    kClockPages = 9,
    kAnalogSettings = 10,
    kPasswordPage = 11,
};
