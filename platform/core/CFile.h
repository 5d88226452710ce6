#pragma once
// A binary file on disk, opened with the class library's mode flags.
//
// Safe save. A file opened with modeCreate and modeWrite (or modeReadWrite)
// but without modeNoTruncate never overwrites its target while it is being
// written: the bytes go to a new temporary file beside the target, and only
// Close() replaces the old file with it (written, flushed to disk, then
// renamed over the target, keeping the old file's permissions). When a write
// failed, when Abort() is called, or when the object is destroyed without
// Close(), the temporary file is removed and the old file stays untouched. So
// a save must end with an explicit Close(); Close() throws CFileException when
// the new file could not be completed, and the old file is then still there.
// Paths that are not regular files (devices, pipes) are written in place.
//
// The share flags are accepted and ignored: files are not locked.
#include "core/CFileException.h"
#include "core/CFileStatus.h"
#include "core/CString.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const char* fileName, UINT openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the reason in *error when given.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    BOOL IsOpen() const { return m_fd >= 0; }

    // The number of bytes read, less than count only at the end of the file;
    // throws CFileException on a read error.
    virtual UINT Read(void* buffer, UINT count);
    // Writes every byte or throws CFileException (a full disk among others).
    virtual void Write(const void* buffer, UINT count);

    // The new position; throws CFileException for a position before the start.
    virtual LONG Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return DWORD(Seek(0, end)); }
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;

    virtual void Flush();
    // Closes the file; for a safe save, commits it (see above). Throws
    // CFileException when the file cannot be completed.
    virtual void Close();
    // Closes without throwing; a safe save in progress is discarded.
    virtual void Abort();

    // The path as given to Open, and its last component.
    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;

    static void Rename(const char* oldName, const char* newName);   // throws CFileException
    static void Remove(const char* fileName);                        // throws CFileException
    // FALSE when the path does not exist.
    static BOOL GetStatus(const char* fileName, CFileStatus& status);

protected:
    [[noreturn]] void ThrowLastError() const;

private:
    BOOL OpenInPlace(int flags, CFileException* error);
    BOOL OpenSafeSave(const CString& target, BOOL readWrite, CFileException* error);
    void CommitSafeSave();
    void DiscardSafeSave();
    void ResetState();

    int m_fd = -1;
    CString m_strFileName;
    CString m_strTempName;      // non-empty while a safe save is being written
    CString m_strSaveTarget;    // the file a safe save replaces (links resolved)
    int m_nWriteFailCause = 0;  // the cause of a failed write, 0 when none failed
};
