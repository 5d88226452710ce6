/*
 * Decodes a table of eight-byte entries, the last of them marked by a flag, and looks up commands
 * in it. Load finds the bytes and hands them to Parse; the lookups search the entries in table
 * order, so the first match wins.
 */
#include "core/ResAcceleratorTable.h"
#include "core/ResReader.h"

namespace {
const WORD kLastEntry = 0x80;
const BYTE kModifierMask = FSHIFT | FCONTROL | FALT;
}

BOOL ResAcceleratorTable::Load(UINT id, const CResourceLibrary* library)
{
    if (!library)
        library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* data = library ? library->Find(RT_ACCELERATOR, WORD(id)) : nullptr;
    return data && Parse(*data);
}

BOOL ResAcceleratorTable::Parse(const std::vector<BYTE>& data)
{
    m_entries.clear();
    ResReader reader(data);
    for (;;) {
        const WORD flags = reader.Word();
        ResAccelerator entry;
        entry.flags = BYTE(flags & ~kLastEntry);
        entry.key = reader.Word();
        entry.command = reader.Word();
        reader.Word();  // padding
        // Data that ends before a marked last entry fails here; the entries already read stay in
        // m_entries.
        if (!reader.Ok())
            return FALSE;
        m_entries.push_back(entry);
        if (flags & kLastEntry)
            return TRUE;
    }
}

WORD ResAcceleratorTable::FindVirtualKey(UINT key, BYTE modifiers) const
{
    for (const ResAccelerator& entry : m_entries) {
        // The mask leaves FNOINVERT out of the comparison: flags 0x0B match modifiers 0x08, as
        // both give 0x08 under the mask 0x1C.
        if ((entry.flags & FVIRTKEY) && entry.key == key
            && (entry.flags & kModifierMask) == (modifiers & kModifierMask))
            return entry.command;
    }
    return 0;
}

WORD ResAcceleratorTable::FindCharacter(UINT ch) const
{
    for (const ResAccelerator& entry : m_entries) {
        if (!(entry.flags & FVIRTKEY) && entry.key == ch)
            return entry.command;
    }
    return 0;
}
