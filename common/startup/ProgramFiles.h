#pragma once
// Files both editors take from their program directory at start-up.
#include "core/CResourceLibrary.h"
#include "core/CString.h"

#include <memory>

class CFile;

// The resource library at the path, made the source of every later
// resource; null (and nothing changed) when it cannot be loaded.
std::unique_ptr<CResourceLibrary> LoadProgramResources(const CString& path);

// The LCD font file CHS16.FON of the program directory, open for reading
// with sharing allowed; null when it cannot be opened. The caller keeps it
// open while the program runs and deletes it at exit.
CFile* OpenLcdFontFile(const CString& programDir);
