#pragma once
// Little-endian UTF-16 text (as resource files and wide archive strings hold
// it) converted to the UTF-8 bytes a CString keeps. Unpaired surrogates
// become U+FFFD.
#include "core/CString.h"

CString Utf16LeToUtf8(const BYTE* data, size_t units);
