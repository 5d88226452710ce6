/*
 * Wraps a POSIX file descriptor and offers two ways to write. Creating a file with new contents
 * goes to a temporary file beside the target, which Close syncs and renames over it; other opens
 * work on the file in place. A non-empty m_strTempName marks such a safe save and decides what
 * Close and Abort do. A failed Write is remembered, and Close then discards the temporary file and
 * throws. The destructor only aborts, so a safe save that never reaches Close leaves the target as
 * it was.
 */
#include "core/CFile.h"
#include "core/CFileException.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int AccessFlags(UINT openFlags)
{
    // The low two bits hold the access mode; anything but write or read-write opens for reading.
    switch (openFlags & 3) {
    case CFile::modeWrite: return O_WRONLY;
    case CFile::modeReadWrite: return O_RDWR;
    default: return O_RDONLY;
    }
}

BOOL WantsSafeSave(UINT openFlags)
{
    // Only a file written anew from the start can be swapped in whole. With modeNoTruncate the old
    // bytes must stay, so the file is opened in place.
    return (openFlags & CFile::modeCreate) && !(openFlags & CFile::modeNoTruncate)
        && (openFlags & 3) != CFile::modeRead;
}

CString DirectoryOf(const CString& path)
{
    // "a.dat" gives ".", "/a.dat" gives "/" and "/x/a.dat" gives "/x".
    const int slash = path.ReverseFind('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? CString("/") : path.Left(slash);
}

CString RandomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // The bounds are inclusive and sizeof counts the closing NUL: 63 - 2 = 61 is the index of the
    // last of 62 characters.
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    CString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += letters[pick(device)];
    return suffix;
}

// The file a safe save must replace: a symbolic link is followed so that the
// link stays and its target gets the new contents.
BOOL ResolveSaveTarget(const char* path, CString& target, struct stat& info, BOOL& exists)
{
    target = path;
    if (lstat(path, &info) != 0) {
        exists = FALSE;
        // A missing file is no failure, since the save will create it. For other errors FALSE is
        // returned with errno still set for Open to report.
        return errno == ENOENT;
    }
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!realpath(path, resolved)) {
            exists = FALSE;
            return errno == ENOENT;   // a dangling link is replaced like a missing file
        }
        target = resolved;
        if (stat(resolved, &info) != 0)
            return FALSE;
    }
    exists = TRUE;
    return TRUE;
}

void SyncDirectory(const CString& dir)
{
    // The rename lives in the directory, so the directory is synced to let it survive a crash.
    // Failures are ignored: the new contents are already in place.
    const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // Opening again drops what was open before, including a safe save that was not closed.
    Abort();
    if (!fileName || !*fileName) {
        CFileException::FillFromErrno(error, ENOENT, fileName);
        return FALSE;
    }
    m_strFileName = fileName;
    if (WantsSafeSave(openFlags)) {
        CString target;
        struct stat info;
        BOOL exists = FALSE;
        if (!ResolveSaveTarget(fileName, target, info, exists)) {
            CFileException::FillFromErrno(error, errno, fileName);
            ResetState();
            return FALSE;
        }
        // Devices and pipes must not be replaced by a regular file, so they fall through to the
        // open in place.
        if (!exists || S_ISREG(info.st_mode))
            return OpenSafeSave(target, (openFlags & 3) == modeReadWrite, error);
    }
    int flags = AccessFlags(openFlags) | O_CLOEXEC;
    if (openFlags & modeCreate)
        flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
    return OpenInPlace(flags, error);
}

BOOL CFile::OpenInPlace(int flags, CFileException* error)
{
    m_fd = open(m_strFileName, flags, 0666);
    struct stat info;
    // A directory can be opened for reading, so it is turned away here. errno is set after close,
    // which could change it, and the branch below reports it.
    if (m_fd >= 0 && fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(m_fd);
        m_fd = -1;
        errno = EISDIR;
    }
    if (m_fd < 0) {
        CFileException::FillFromErrno(error, errno, m_strFileName);
        ResetState();
        return FALSE;
    }
    return TRUE;
}

BOOL CFile::OpenSafeSave(const CString& target, BOOL readWrite, CFileException* error)
{
    struct stat old;
    const BOOL replacing = stat(target, &old) == 0;
    // A rename needs write permission on the directory only, so without this check a
    // write-protected file would be replaced.
    if (replacing && access(target, W_OK) != 0) {
        CFileException::FillFromErrno(error, errno, m_strFileName);
        ResetState();
        return FALSE;
    }
    // The temporary file goes in the target's own directory because rename cannot cross file
    // systems.
    const CString dir = DirectoryOf(target);
    // Without a slash ReverseFind gives -1, so Mid(0) takes the whole name.
    const CString base = target.Mid(target.ReverseFind('/') + 1);
    const int flags = (readWrite ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_CLOEXEC;
    // A new file gets the permissions of any new file (the umask applies); a
    // replaced one keeps its own.
    const mode_t mode = replacing ? 0600 : 0666;
    // O_EXCL makes open fail on a name already taken, and only that failure is tried again with a
    // new suffix. The loop relies on m_fd being -1, which Open's Abort ensures.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_strTempName = dir + "/." + base + "." + RandomSuffix();
        m_fd = open(m_strTempName, flags, mode);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        CFileException::FillFromErrno(error, errno, m_strFileName);
        ResetState();
        return FALSE;
    }
    // The file is created with 0600, so other users cannot open it before it has the old file's
    // permissions. fchmod is not subject to the umask.
    if (replacing)
        fchmod(m_fd, old.st_mode & 07777);
    m_strSaveTarget = target;
    return TRUE;
}

void CFile::ThrowLastError() const
{
    // errno must still be that of the failed call, so nothing that could change it may come
    // between.
    const int osError = errno;
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = read(m_fd, static_cast<char*>(buffer) + done, count - done);
        // A signal interrupted the call before any byte was moved, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno; it is reported as a full disk instead of
            // looping forever.
            if (n == 0)
                errno = ENOSPC;
            // Kept even if the caller catches the exception, so that Close will not put an
            // incomplete file in the target's place.
            m_nWriteFailCause = CFileException::OsErrorToException(errno);
            ThrowLastError();
        }
        done += UINT(n);
    }
}

LONG CFile::Seek(LONG offset, UINT from)
{
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (from > end)
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    const off_t pos = lseek(m_fd, off_t(offset), whence[from]);
    if (pos < 0 || pos > LONG_MAX)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return LONG(pos);
}

DWORD CFile::GetPosition() const
{
    // After Close m_fd is -1, so lseek fails with EBADF and this throws invalidFile.
    const off_t pos = lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowLastError();
    return DWORD(pos);
}

DWORD CFile::GetLength() const
{
    struct stat info;
    if (fstat(m_fd, &info) != 0)
        ThrowLastError();
    return DWORD(info.st_size);
}

void CFile::Flush()
{
    // EINVAL comes from files that cannot be synced, such as pipes, and is no failure. During a
    // safe save this syncs the temporary file; the target changes only at Close.
    if (IsOpen() && fdatasync(m_fd) != 0 && errno != EINVAL)
        ThrowLastError();
}

void CFile::Close()
{
    if (!IsOpen()) {
        ResetState();
        return;
    }
    if (!m_strTempName.IsEmpty()) {
        CommitSafeSave();
        return;
    }
    const int result = close(m_fd);
    m_fd = -1;
    // On Linux the descriptor is released even when close reports EINTR, so that is not an error
    // and close must not be repeated.
    if (result != 0 && errno != EINTR) {
        const int osError = errno;
        const CString name = m_strFileName;
        ResetState();
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, name);
    }
    ResetState();
}

// Only a file that was written whole and reached the disk replaces the old one.
void CFile::CommitSafeSave()
{
    int cause = m_nWriteFailCause;
    int osError = 0;
    // The sync comes before the rename; otherwise a crash could leave the target's name on a file
    // whose contents never reached the disk.
    if (!cause && fsync(m_fd) != 0)
        osError = errno;
    // The descriptor is closed even after an earlier failure, but the first error is the one kept.
    if (close(m_fd) != 0 && !osError && !cause)
        osError = errno;
    m_fd = -1;
    if (!cause && !osError && rename(m_strTempName, m_strSaveTarget) != 0)
        osError = errno;
    if (!cause && !osError) {
        SyncDirectory(DirectoryOf(m_strSaveTarget));
        ResetState();
        return;
    }
    if (osError)
        cause = CFileException::OsErrorToException(osError);
    const CString name = m_strFileName;
    DiscardSafeSave();
    // A write failure remembered from earlier has a cause but no errno here, so -1 is passed and
    // the message leaves out the system's text.
    AfxThrowFileException(cause, osError ? osError : -1, name);
}

void CFile::DiscardSafeSave()
{
    // CommitSafeSave has already closed the descriptor and set it to -1; Abort comes here with it
    // still open.
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    unlink(m_strTempName);
    ResetState();
}

void CFile::Abort()
{
    if (!m_strTempName.IsEmpty()) {
        DiscardSafeSave();
        return;
    }
    // For a file opened in place, what was already written stays in it.
    if (m_fd >= 0)
        close(m_fd);
    ResetState();
}

void CFile::ResetState()
{
    // Closes nothing, so the descriptor must be closed before. m_strFileName is kept, so
    // GetFileName still answers after Close.
    m_fd = -1;
    m_strTempName.Empty();
    m_strSaveTarget.Empty();
    m_nWriteFailCause = 0;
}

CString CFile::GetFileName() const
{
    return m_strFileName.Mid(m_strFileName.ReverseFind('/') + 1);
}

void CFile::Rename(const char* oldName, const char* newName)
{
    // An existing file called newName is replaced without a question.
    if (rename(oldName, newName) != 0) {
        const int osError = errno;
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, oldName);
    }
}

void CFile::Remove(const char* fileName)
{
    // A directory is not removed: unlink refuses it, which is reported as denied access.
    if (unlink(fileName) != 0) {
        const int osError = errno;
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, fileName);
    }
}

BOOL CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    struct stat info;
    if (!fileName || stat(fileName, &info) != 0)
        return FALSE;
    status.m_mtime = CTime(info.st_mtime);
    // The size is capped instead of wrapping: a 5 GB file reports 0xFFFFFFFF, not 1 GB.
    status.m_size = info.st_size > 0xFFFFFFFF ? 0xFFFFFFFF : DWORD(info.st_size);
    status.m_attribute = CFileStatus::normal;
    if (S_ISDIR(info.st_mode))
        status.m_attribute |= CFileStatus::directory;
    // Asks whether this user may write, so a file on a read-only file system counts as read-only
    // too.
    if (access(fileName, W_OK) != 0)
        status.m_attribute |= CFileStatus::readOnly;
    char resolved[PATH_MAX];
    status.m_szFullName = realpath(fileName, resolved) ? resolved : fileName;
    return TRUE;
}
