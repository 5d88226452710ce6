#pragma once
// The comments of one operand family, sorted by key. The key of an operand's
// comment is its number minus one (T01 has key 0); keys are unique and texts
// never empty.
#include "core/CString.h"

#include <vector>

class CArchive;

struct CElemNoteEntry {
    int m_nKey;
    CString m_strText;
};

class CElemNoteList {
public:
    explicit CElemNoteList(int type) : m_nType(type) {}

    // An empty text removes the key and gives FALSE; otherwise the key gets
    // the text (replacing an older one) and the entries stay in key order.
    BOOL SetText(int key, const CString& text);
    void RemoveKey(int key);
    // The text of the key, or an empty text.
    CString GetText(int key) const;

    // Archive form: entry count, type, then per entry its key, the text's
    // length and the text's bytes (all ints 32-bit little-endian).
    void SaveToArchive(CArchive& ar) const;
    // Reads the same form (the type read becomes m_nType) and adds every
    // entry through SetText. A count or a length that cannot be right (below
    // 0, longer than a comment may be, more than the bytes left) throws
    // CArchiveException(badIndex).
    void LoadFromArchive(CArchive& ar);

    // The longest comment text a file may hold.
    static constexpr int kMaxTextLength = 1999;

    int m_nType;
    std::vector<CElemNoteEntry> m_entries;
};
