/*
 * Reads a toolbar's button size and command ids from either of two layouts, one of 16-bit and one
 * of 32-bit fields. Parse tells them apart by checking that the data's size fits the count
 * exactly.
 */
#include "core/ResToolbar.h"
#include "core/ResReader.h"

BOOL ResToolbar::Load(UINT id, const CResourceLibrary* library)
{
    if (!library)
        library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* data = library ? library->Find(RT_TOOLBAR, WORD(id)) : nullptr;
    return data && Parse(*data);
}

BOOL ResToolbar::Parse(const std::vector<BYTE>& data)
{
    m_buttons.clear();
    ResReader reader(data);
    const WORD version = reader.Word();
    const WORD width = reader.Word();
    const WORD height = reader.Word();
    const WORD count = reader.Word();
    // Three buttons make 8 + 2 * 3 = 14 bytes here, and 12 + 4 * 3 = 24 in the wide layout.
    if (reader.Ok() && version == 1 && data.size() == 8 + 2 * size_t(count)) {
        m_nButtonWidth = width;
        m_nButtonHeight = height;
        for (WORD i = 0; i < count; ++i)
            m_buttons.push_back(reader.Word());
        return TRUE;
    }
    // A fresh reader starts over at the first byte.
    ResReader wide(data);
    m_nButtonWidth = int(wide.Dword());
    m_nButtonHeight = int(wide.Dword());
    const DWORD wideCount = wide.Dword();
    // The size check comes before the loop, so the count cannot exceed the ids present.
    if (!wide.Ok() || data.size() != 12 + 4 * size_t(wideCount))
        return FALSE;
    for (DWORD i = 0; i < wideCount; ++i)
        m_buttons.push_back(wide.Dword());
    return TRUE;
}
