/*
 * Keeps one family's comments in a vector ordered by key. SetText is the way in for edits and
 * loaded entries alike, and so upholds the order, the unique keys and the absence of empty texts.
 */
#include "comments/CElemNoteList.h"
#include "comments/ArchiveCounts.h"

#include "core/CArchive.h"

#include <algorithm>

namespace {

// The smallest archive form of an entry: its key and its text length.
constexpr DWORD kEntryHeaderBytes = 8;

} // namespace

BOOL CElemNoteList::SetText(int key, const CString& text)
{
    if (text.IsEmpty()) {
        RemoveKey(key);
        return FALSE;
    }
    // Finds the first entry whose key is not below the given one, which is either the entry to
    // replace or the place to insert: with keys 0, 4 and 9, key 5 goes before 9. This relies on
    // the entries being sorted.
    auto place = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                  [](const CElemNoteEntry& entry, int k) { return entry.m_nKey < k; });
    if (place != m_entries.end() && place->m_nKey == key)
        place->m_strText = text;
    else
        m_entries.insert(place, CElemNoteEntry{key, text});
    return TRUE;
}

void CElemNoteList::RemoveKey(int key)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [key](const CElemNoteEntry& entry) { return entry.m_nKey == key; }),
                    m_entries.end());
}

CString CElemNoteList::GetText(int key) const
{
    for (const CElemNoteEntry& entry : m_entries)
        if (entry.m_nKey == key)
            return entry.m_strText;
    return CString();
}

void CElemNoteList::SaveToArchive(CArchive& ar) const
{
    ar << int(m_entries.size()) << m_nType;
    for (const CElemNoteEntry& entry : m_entries) {
        ar << entry.m_nKey << entry.m_strText.GetLength();
        ar.Write(entry.m_strText.c_str(), UINT(entry.m_strText.GetLength()));
    }
}

void CElemNoteList::LoadFromArchive(CArchive& ar)
{
    const int count = ReadArchiveCount(ar, kEntryHeaderBytes);
    ar >> m_nType;
    for (int i = 0; i < count; ++i) {
        int key = 0;
        ar >> key;
        const int length = ReadArchiveCount(ar, 1, kMaxTextLength);
        // The text ends at its length or at a zero byte, whichever comes first.
        std::vector<char> text(size_t(length) + 1, '\0');
        // A short read is refused rather than stored in part. The buffer's extra byte keeps the
        // text terminated at full length.
        if (ar.Read(text.data(), UINT(length)) != UINT(length))
            ThrowBadArchiveData(ar);
        // File entries may come in any order; a repeated key keeps the later text, and an empty
        // text removes the key.
        SetText(key, CString(text.data()));
    }
}
