#pragma once
// Base of the file and archive exceptions, the only exceptions the programs
// catch. They are thrown by value and caught by reference:
//
//   try { doc.Serialize(ar); }
//   catch (const CArchiveException& e) { ... e.GetErrorMessage() ... }
//   catch (const CFileException& e) { ... }
#include "core/CObject.h"
#include "core/CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // A sentence for the user naming what went wrong and, when known, the file.
    virtual CString GetErrorMessage() const;
};
