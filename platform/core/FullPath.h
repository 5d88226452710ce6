#pragma once
// A file's path that names it from any folder: a relative path is taken
// from the current folder, an absolute one stays as it is. Links are not
// followed, so the path keeps the names the user gave.
#include "core/CString.h"

CString AfxFullPath(const CString& path);
