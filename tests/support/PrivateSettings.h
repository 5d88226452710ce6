#pragma once
// A settings directory of the test program's own ($XDG_CONFIG_HOME), removed
// when the program ends: test programs running at once write the same keys
// with their own values.

// Makes /tmp/<prefix>-XXXXXX the settings directory; false when it cannot.
bool UsePrivateSettingsDir(const char* prefix);
