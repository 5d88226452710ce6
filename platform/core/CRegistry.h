#pragma once
// The settings store that stands in for the system registry: a plain text
// file of the user's (registry.ini in GetUserConfigDir()) holding keys by
// their full path and, in each, named string and DWORD values:
//
//   [Software\Quav\BlockStudio\Recent File List]
//   File1=sz:/home/ann/pump.tbk
//   Count=dword:8
//
// Key paths and value names compare without regard to case. Bytes below 0x20,
// 0x7F and '%' (and in names also '=', '[' and ']') are written as %XX.
// Every change re-reads the file, applies the change and writes the file back
// safely (a temporary file renamed over the old one), all under an exclusive
// lock of the file beside it (registry.ini.lock), so two programs of the
// suite writing different values at once keep each other's changes.
//
// A program's start and exit hold the writes: the changes gather in memory
// (reads see them) and reach the file in one write, skipped when they leave
// the file as it was.
#include "core/CString.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

class CRegistry {
public:
    // A store kept in the given file.
    explicit CRegistry(const CString& filePath);

    // The user's store (GetUserConfigDir() + "/registry.ini").
    static CRegistry& GetUser();

    const CString& GetFilePath() const { return m_strFilePath; }

    BOOL KeyExists(const char* key);
    // Creates the key (and writes the file); FALSE when the file cannot be written.
    BOOL CreateKey(const char* key);

    // FALSE when the value is missing or of the other kind.
    BOOL GetString(const char* key, const char* name, CString& value);
    BOOL GetDWORD(const char* key, const char* name, DWORD& value);
    // Create the key when needed; FALSE when the file cannot be written.
    BOOL SetString(const char* key, const char* name, const char* value);
    BOOL SetDWORD(const char* key, const char* name, DWORD value);
    // FALSE when there was no such value or the file cannot be written.
    BOOL DeleteValue(const char* key, const char* name);

    // From now on changes gather in memory instead of being written.
    void HoldWrites();
    // Ends the hold; what gathered is written with the next change, or by
    // WriteHeld.
    void ReleaseWrites();
    // Ends the hold and writes what gathered now (nothing when it changes
    // nothing); FALSE when the file cannot be written, the changes then
    // staying gathered for a later write.
    BOOL WriteHeld();

private:
    struct NoCaseLess {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };
    struct Value {
        BOOL bIsDword = FALSE;
        CString strText;
        DWORD dwValue = 0;
        bool operator==(const Value& other) const
        {
            return bIsDword == other.bIsDword && strText == other.strText && dwValue == other.dwValue;
        }
    };
    using Key = std::map<CString, Value, NoCaseLess>;
    using Tree = std::map<CString, Key, NoCaseLess>;
    // A change of the tree; FALSE when it does not apply (no such value).
    using Change = std::function<BOOL(Tree&)>;

    // FALSE when the file exists but cannot be read (a missing file is empty).
    BOOL ReadFile(Tree& tree) const;
    BOOL WriteFile(const Tree& tree) const;
    static void ParseValueLine(const CString& name, const CString& data, Key& key);
    static const Value* FindValue(const Tree& tree, const char* key, const char* name);
    BOOL SetValue(const char* key, const char* name, const Value& value);
    // The file's tree with the held changes applied; FALSE as ReadFile.
    BOOL ReadCurrent(Tree& tree) const;
    // Applies a change: held while writes are held, else the file is
    // re-read, the held changes and this one applied and the file written
    // back, all under the lock. FALSE when the change does not apply or the
    // file cannot be written.
    BOOL Apply(const Change& change);
    // Writes the held changes and `change` (when given); the caller holds
    // m_mutex.
    BOOL WriteChanges(const Change& change);

    CString m_strFilePath;
    std::mutex m_mutex;
    BOOL m_bHolding = FALSE;
    std::vector<Change> m_held;
};
