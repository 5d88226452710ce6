/*
 * Keeps settings in a text file that is parsed afresh into a map of maps for each query and each
 * change. Changes are closures over that tree: Apply either runs one at once through WriteChanges
 * or, during a hold, tries it on a scratch tree and queues it in m_held. ReadCurrent replays the
 * queue over the file's contents, so readers see changes not yet written. m_mutex guards the queue
 * between threads, while WriteChanges adds a file lock that spans reading, changing and writing.
 */
#include "core/CRegistry.h"
#include "core/CFileException.h"
#include "core/CStdioFile.h"
#include "core/UserDirs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kStringPrefix[] = "sz:";
const char kDwordPrefix[] = "dword:";

// An exclusive lock of the file beside the store, held for the object's
// life; other programs' changes wait for it. Without a lock file (a
// read-only directory) the change goes on unlocked and the write fails
// on its own.
class StoreFileLock {
public:
    // The lock needs a file of its own: a save renames a new file over the store, so a lock on the
    // store itself would stay with the replaced file.
    explicit StoreFileLock(CString lockPath)
        : m_fd(open((lockPath += ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        // A signal can interrupt the wait with EINTR; the loop then waits again.
        while (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~StoreFileLock()
    {
        if (m_fd >= 0)
            close(m_fd);   // closing drops the lock
    }
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

private:
    int m_fd;
};

// Keeps the text on one line in a form Unescape can reverse: a newline becomes %0A, and with
// kNameSpecials the name a=b becomes a%3Db. Escaping '%' itself as %25 keeps the result
// unambiguous.
CString Escape(const CString& text, const char* alsoEscaped)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7F || ch == '%' || (ch && strchr(alsoEscaped, ch)))
            out.AppendFormat("%%%02X", ch);
        else
            out += char(ch);
    }
    return out;
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// A '%' not followed by two hex digits is kept as it stands.
CString Unescape(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const int high = HexDigit(text[i + 1]);
        // The second digit is looked at only after a valid first one, so a text ending in '%' is
        // not searched further.
        const int low = high < 0 ? -1 : HexDigit(text[i + 2]);
        if (text[i] == '%' && low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return CString(out);
}

// ReadFile splits a value line at its first '=', so a name must not contain one. Unescaped
// brackets could make a value line pass for a key header: the name [a with the text b] would give
// [a=sz:b].
const char kNameSpecials[] = "=[]";

BOOL ParseDword(const CString& text, DWORD& value)
{
    // strtoull would accept a leading sign or space, so these are refused beforehand.
    if (text.IsEmpty() || text.FindOneOf("+- ") >= 0)
        return FALSE;
    char* end = nullptr;
    errno = 0;
    const unsigned long long parsed = strtoull(text, &end, 10);
    // Trailing characters and numbers beyond 32 bits are refused: 4294967295 passes, 4294967296
    // does not.
    if (errno || *end || parsed > 0xFFFFFFFFull)
        return FALSE;
    value = DWORD(parsed);
    return TRUE;
}

}  // namespace

CRegistry::CRegistry(const CString& filePath) : m_strFilePath(filePath)
{
}

CRegistry& CRegistry::GetUser()
{
    static CRegistry user([] {
        const CString dir = GetUserConfigDir();
        return dir.IsEmpty() ? CString() : dir + "/registry.ini";
    }());
    return user;
}

// ---- the file

BOOL CRegistry::ReadFile(Tree& tree) const
{
    tree.clear();
    if (m_strFilePath.IsEmpty())
        return FALSE;
    CStdioFile file;
    CFileException error;
    // A store that does not exist yet counts as empty, so the first change can create it.
    if (!file.Open(m_strFilePath, CFile::modeRead, &error))
        return error.m_cause == CFileException::fileNotFound;
    try {
        Key* current = nullptr;
        CString line;
        while (file.ReadString(line)) {
            if (line.GetLength() >= 2 && line[0] == '[' && line[line.GetLength() - 1] == ']') {
                // Indexing creates the key even when no values follow, and a repeated header adds
                // to the same key. Map elements do not move, so current stays valid as more keys
                // arrive.
                current = &tree[Unescape(line.Mid(1, line.GetLength() - 2))];
                continue;
            }
            const int equals = line.Find('=');
            if (current && equals >= 0)
                ParseValueLine(line.Left(equals), line.Mid(equals + 1), *current);
        }
    } catch (const CFileException&) {
        return FALSE;
    }
    return TRUE;
}

void CRegistry::ParseValueLine(const CString& name, const CString& data, Key& key)
{
    Value value;
    // sizeof counts the terminating zero, hence the - 1: "sz:" is compared over 3 characters.
    if (data.Left(int(sizeof(kStringPrefix)) - 1) == kStringPrefix) {
        value.strText = Unescape(data.Mid(int(sizeof(kStringPrefix)) - 1));
    } else if (data.Left(int(sizeof(kDwordPrefix)) - 1) == kDwordPrefix
               && ParseDword(data.Mid(int(sizeof(kDwordPrefix)) - 1), value.dwValue)) {
        value.bIsDword = TRUE;
    } else {
        return;
    }
    key[Unescape(name)] = value;
}

BOOL CRegistry::WriteFile(const Tree& tree) const
{
    CString text;
    for (const auto& [keyPath, key] : tree) {
        text += "[" + Escape(keyPath, kNameSpecials) + "]\n";
        for (const auto& [name, value] : key) {
            text += Escape(name, kNameSpecials) + "=";
            if (value.bIsDword)
                text.AppendFormat("%s%u\n", kDwordPrefix, unsigned(value.dwValue));
            else
                text += kStringPrefix + Escape(value.strText, "") + "\n";
        }
        text += "\n";
    }
    try {
        CFile file(m_strFilePath, CFile::modeCreate | CFile::modeWrite);
        file.Write(text.c_str(), UINT(text.GetLength()));
        file.Close();
    } catch (const CFileException&) {
        return FALSE;
    }
    return TRUE;
}

// ---- keys and values

const CRegistry::Value* CRegistry::FindValue(const Tree& tree, const char* key, const char* name)
{
    const auto keyIt = tree.find(CString(key));
    if (keyIt == tree.end())
        return nullptr;
    const auto valueIt = keyIt->second.find(CString(name));
    return valueIt == keyIt->second.end() ? nullptr : &valueIt->second;
}

BOOL CRegistry::ReadCurrent(Tree& tree) const
{
    if (!ReadFile(tree))
        return FALSE;
    // Results are ignored: a held deletion whose value another program has since removed simply
    // has nothing to do.
    for (const Change& change : m_held)
        change(tree);
    return TRUE;
}

BOOL CRegistry::KeyExists(const char* key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Tree tree;
    return ReadCurrent(tree) && tree.count(CString(key)) > 0;
}

BOOL CRegistry::WriteChanges(const Change& change)
{
    const StoreFileLock fileLock(m_strFilePath);
    Tree tree;
    if (!ReadFile(tree))
        return FALSE;
    const Tree before = tree;
    for (const Change& held : m_held)
        held(tree);
    const BOOL applies = !change || change(tree);
    if (tree != before && !WriteFile(tree))
        return FALSE;
    // Reached only when the file was written or needed no writing. After a failure the held
    // changes stay queued, but the new one is not added to them.
    m_held.clear();
    return applies;
}

BOOL CRegistry::Apply(const Change& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bHolding)
        return WriteChanges(change);
    Tree tree;
    // Trying the change on a scratch tree gives the caller its result now; one that does not apply
    // is never queued.
    if (!ReadCurrent(tree) || !change(tree))
        return FALSE;
    m_held.push_back(change);
    return TRUE;
}

void CRegistry::HoldWrites()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHolding = TRUE;
}

void CRegistry::ReleaseWrites()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHolding = FALSE;
}

BOOL CRegistry::WriteHeld()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHolding = FALSE;
    return m_held.empty() || WriteChanges(nullptr);
}

BOOL CRegistry::CreateKey(const char* key)
{
    // The closure may be queued and run long after this call, so it captures a copy of the path
    // and not the caller's pointer.
    const CString path(key);
    return Apply([path](Tree& tree) {
        tree[path];
        return TRUE;
    });
}

BOOL CRegistry::GetString(const char* key, const char* name, CString& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Tree tree;
    const Value* found = ReadCurrent(tree) ? FindValue(tree, key, name) : nullptr;
    if (!found || found->bIsDword)
        return FALSE;
    value = found->strText;
    return TRUE;
}

BOOL CRegistry::GetDWORD(const char* key, const char* name, DWORD& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Tree tree;
    const Value* found = ReadCurrent(tree) ? FindValue(tree, key, name) : nullptr;
    if (!found || !found->bIsDword)
        return FALSE;
    value = found->dwValue;
    return TRUE;
}

BOOL CRegistry::SetString(const char* key, const char* name, const char* value)
{
    Value text;
    text.strText = value;
    return SetValue(key, name, text);
}

BOOL CRegistry::SetDWORD(const char* key, const char* name, DWORD value)
{
    Value number;
    number.bIsDword = TRUE;
    number.dwValue = value;
    return SetValue(key, name, number);
}

BOOL CRegistry::SetValue(const char* key, const char* name, const Value& value)
{
    const CString path(key), valueName(name);
    return Apply([path, valueName, value](Tree& tree) {
        tree[path][valueName] = value;
        return TRUE;
    });
}

BOOL CRegistry::DeleteValue(const char* key, const char* name)
{
    const CString path(key), valueName(name);
    return Apply([path, valueName](Tree& tree) {
        const auto keyIt = tree.find(path);
        // Erasing the last value leaves the key itself in place.
        return keyIt != tree.end() && keyIt->second.erase(valueName) != 0;
    });
}
