#pragma once
// Program-wide values of the ladder editor that its model reads: where the
// program lies (every file it reads beside itself is found there) and the
// choices the element pages offer.
#include "core/CString.h"

class CFile;

// Directory of the program, without a trailing separator.
extern CString g_strProgramDir;
// The relay brand character every relay frame carries.
extern CString g_strBrandChar;
// The LCD font file, open for reading while the program runs; null when
// closed.
extern CFile* g_pFontFile;

// Operand prefixes the element pages offer for their register fields.
extern const char* const g_strOperandPrefix[13];
