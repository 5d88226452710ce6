#pragma once
// The user's private directories. Each is created when missing (0700) and
// given only when it is a real directory owned by the user that no other user
// can enter; otherwise the result is empty and the caller must not write.
#include "core/CString.h"

// For short-lived files handed between the suite's programs:
// $XDG_RUNTIME_DIR when it is such a directory, else the suite's folder in the
// user's cache directory ($XDG_CACHE_HOME, else ~/.cache). Never a shared /tmp.
CString GetUserTempDir();

// The suite's settings folder: $XDG_CONFIG_HOME (else ~/.config) + the suite's
// folder name.
CString GetUserConfigDir();
