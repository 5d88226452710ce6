#pragma once
// A program's resource library: a compiled-resource file (the format windres
// writes with "-O res") loaded from the program's directory. Every string,
// bitmap, dialog template, menu, toolbar, accelerator table and cursor of a
// program is taken from it by type and id.
#include "core/CFile.h"
#include "core/CString.h"
#include "core/Types.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Resource type numbers as the compiled-resource file stores them.
enum : WORD {
    RT_CURSOR = 1,
    RT_BITMAP = 2,
    RT_ICON = 3,
    RT_MENU = 4,
    RT_DIALOG = 5,
    RT_STRING = 6,
    RT_ACCELERATOR = 9,
    RT_GROUP_CURSOR = 12,
    RT_GROUP_ICON = 14,
    RT_TOOLBAR = 241,
};

class CResourceLibrary {
public:
    // Opens the file and indexes its resources, each read when first asked
    // for; FALSE (and an empty library) when it is missing or not a
    // well-formed compiled-resource file. The file stays open until Free().
    BOOL Load(const char* path);
    // Forgets every resource (the program's exit).
    void Free();
    BOOL IsLoaded() const { return m_bLoaded; }
    const CString& GetPath() const { return m_strPath; }

    // The bytes of the resource with a numeric type and id, or nullptr.
    const std::vector<BYTE>* Find(WORD type, WORD id) const;
    // The ids of every resource of a numeric type, in increasing order.
    std::vector<WORD> IdsOfType(WORD type) const;

    // A string-table entry; FALSE when the id has no text.
    BOOL LoadString(UINT id, CString& text) const;

    // The packed bitmap (BITMAPINFOHEADER, colour table, bits) of a bitmap
    // resource, or nullptr.
    const std::vector<BYTE>* FindBitmap(UINT id) const { return Find(RT_BITMAP, WORD(id)); }
    // The same bytes, kept alive for the holder even when the library is
    // loaded again or freed (a bitmap decodes them when first drawn).
    std::shared_ptr<const std::vector<BYTE>> ShareBitmap(UINT id) const;

    // The library every later resource lookup of the program goes to.
    static CResourceLibrary* GetCurrent();
    static void SetCurrent(CResourceLibrary* library);
    // Changes whenever a library is loaded, freed or made current (a
    // language chosen loads another): texts taken from the libraries stay
    // good while it stays the same.
    static unsigned Generation();

private:
    using Key = std::pair<WORD, WORD>;
    struct Span {
        size_t offset;
        size_t size;
    };
    BOOL Parse();
    // The resource's bytes, read from the file on first use; nullptr when
    // the file no longer holds them.
    std::shared_ptr<const std::vector<BYTE>> Take(Key key) const;

    BOOL m_bLoaded = FALSE;
    CString m_strPath;
    std::map<Key, Span> m_index;
    // Any thread may look a resource up: the file's position and the
    // resources taken are kept under the lock.
    mutable std::mutex m_takenMutex;
    mutable CFile m_file;
    mutable std::map<Key, std::shared_ptr<const std::vector<BYTE>>> m_taken;
};
