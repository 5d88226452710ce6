/*
 * Turns failure causes into sentences for the user and throws the file and archive exceptions.
 * OsErrorToException maps an errno value to a cause, and the exception keeps both. GetErrorMessage
 * picks its sentence by the cause and, for a file error without a sentence of its own, adds the
 * system's text for the number.
 */
#include "core/CArchiveException.h"
#include "core/CFileException.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

CString NamedFile(const CString& fileName)
{
    // Without a name the sentence still reads on: "Access to the file was denied."
    return fileName.IsEmpty() ? CString("the file") : "\"" + fileName + "\"";
}

}  // namespace

CString CException::GetErrorMessage() const
{
    return "An unexpected error occurred.";
}

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    // A read-only file system, a directory and a program file in use all count as denied access.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    // A used-up quota and a file over the size limit are reported as a full disk too.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EIO: return hardIO;
    case ESPIPE: return badSeek;
    // The caller keeps the raw number beside this cause, so the message can still say what the
    // system reported.
    default: return genericException;
    }
}

void CFileException::FillFromErrno(CFileException* error, int osError, const char* fileName)
{
    // A null error means that the caller wants no details; its own return value tells of the
    // failure.
    if (error)
        *error = CFileException(OsErrorToException(osError), osError, fileName);
}

CString CFileException::GetErrorMessage() const
{
    const CString file = NamedFile(m_strFileName);
    switch (m_cause) {
    case fileNotFound: return file + " was not found.";
    case badPath: return "The path of " + file + " is not valid.";
    case tooManyOpenFiles: return "Too many files are open to open " + file + ".";
    case accessDenied: return "Access to " + file + " was denied.";
    case invalidFile: return file + " is not open.";
    case badSeek: return "A position outside " + file + " was asked for.";
    case hardIO: return "A hardware error occurred on " + file + ".";
    case sharingViolation: return file + " is in use.";
    case diskFull: return "The disk is full: " + file + " could not be written.";
    case endOfFile: return file + " ends too early.";
    default:
        break;
    }
    CString text = "An error occurred on " + file;
    // CFile passes -1 when it knows a cause but no system error, so only positive numbers are
    // looked up. EINVAL, which has no cause of its own, ends up here.
    if (m_lOsError > 0)
        text += CString(": ") + strerror(int(m_lOsError));
    return text + ".";
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName)
{
    throw CFileException(cause, osError, fileName);
}

CArchiveException::CArchiveException(int cause, const char* fileName)
    : m_cause(cause), m_strFileName(fileName)
{
}

CString CArchiveException::GetErrorMessage() const
{
    const CString file = NamedFile(m_strFileName);
    switch (m_cause) {
    case endOfFile: return file + " ends too early: it is incomplete or damaged.";
    // The three causes share one sentence: to the user each means contents that cannot be read.
    case badIndex:
    case badClass:
    case badSchema: return file + " holds data that cannot be read: it is damaged or of an unknown format.";
    case readOnly: return "Data cannot be written to " + file + " while it is being read.";
    case writeOnly: return "Data cannot be read from " + file + " while it is being written.";
    // Also covers genericException, which CArchive throws for a detached archive or a repeated
    // wide marker.
    default: return "An error occurred while reading or writing " + file + ".";
    }
}

void AfxThrowArchiveException(int cause, const char* fileName)
{
    throw CArchiveException(cause, fileName);
}
