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
#include "core/CString.h"

#include <map>
#include <mutex>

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

private:
    struct NoCaseLess {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };
    struct Value {
        BOOL bIsDword = FALSE;
        CString strText;
        DWORD dwValue = 0;
    };
    using Key = std::map<CString, Value, NoCaseLess>;
    using Tree = std::map<CString, Key, NoCaseLess>;

    // FALSE when the file exists but cannot be read (a missing file is empty).
    BOOL ReadFile(Tree& tree) const;
    BOOL WriteFile(const Tree& tree) const;
    static void ParseValueLine(const CString& name, const CString& data, Key& key);
    static const Value* FindValue(const Tree& tree, const char* key, const char* name);
    BOOL SetValue(const char* key, const char* name, const Value& value);
    // Re-reads the file, lets `change` alter the tree and writes it back, all
    // under the lock; `change` returns FALSE to leave the file as it is.
    template <class Change>
    BOOL ReadModifyWrite(Change change);

    CString m_strFilePath;
    std::mutex m_mutex;
};
