#pragma once
// A file's path that names it from any folder and names it one way only: a
// relative path is taken from the current folder, and "." parts, ".." parts
// and doubled slashes are tidied out of the text. Links are not followed,
// so the path keeps the names the user gave ("a/link/../b" is "a/b" even
// where the link leads elsewhere, as a shell's cd takes it).
#include "core/CString.h"

CString AfxFullPath(const CString& path);
