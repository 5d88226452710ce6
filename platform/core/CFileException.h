#pragma once
// A failed file operation: why (m_cause), the system's error number and the file.
#include "core/CException.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);

    CString GetErrorMessage() const override;

    // The cause that matches a system error number (errno).
    static int OsErrorToException(LONG osError);
    // Fills *error (when given) from errno and the file name.
    static void FillFromErrno(CFileException* error, int osError, const char* fileName);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
