/*
 * Builds a tree of menu items by recursion: a pop-up's items directly follow it in the data, so
 * its whole sub-menu is read before the next item of its own level. Parse picks the layout by the
 * version word, and both layouts end up with the same MF_ flags, so users of the tree need not
 * know which one it came from. A flag on the last item, not a count, ends each level.
 */
#include "core/ResMenuTemplate.h"
#include "core/ResReader.h"

namespace {

const WORD kEndFlag = 0x0080;          // last item of its level (classic)
const WORD kExtendedPopup = 0x0001;    // item opens a sub-menu (extended)
const WORD kExtendedEnd = 0x0080;      // last item of its level (extended)
const DWORD kExtendedSeparator = 0x0800;
const DWORD kExtendedGrayed = 0x0003;
const DWORD kExtendedChecked = 0x0008;
const int kMaxDepth = 16;              // guards against hostile nesting

BOOL ParseClassicLevel(ResReader& reader, std::vector<ResMenuItem>& items, int depth)
{
    // The menu bar is depth 0, so a pop-up at depth 16 can no longer open a level.
    if (depth > kMaxDepth)
        return FALSE;
    for (;;) {
        const WORD flags = reader.Word();
        if (!reader.Ok())
            return FALSE;
        ResMenuItem item;
        // The end mark is dropped from the stored flags but still tested in the raw ones: 0x0090
        // is a pop-up that ends its level, kept as MF_POPUP.
        item.flags = flags & ~kEndFlag;
        // A pop-up has no id in the data; reading one would take the first character of its text.
        if (!(flags & MF_POPUP))
            item.id = reader.Word();
        item.text = reader.String();
        // The classic layout shows a separator as an item with neither id nor text.
        if (!(flags & MF_POPUP) && item.id == 0 && item.text.IsEmpty())
            item.flags |= MF_SEPARATOR;
        if ((flags & MF_POPUP) && !ParseClassicLevel(reader, item.children, depth + 1))
            return FALSE;
        items.push_back(item);
        // A read that failed in the id or text is noticed here or at the next item's flags,
        // because the reader stays failed.
        if (flags & kEndFlag)
            return reader.Ok();
    }
}

BOOL ParseExtendedLevel(ResReader& reader, std::vector<ResMenuItem>& items, int depth)
{
    if (depth > kMaxDepth)
        return FALSE;
    for (;;) {
        // Texts vary in length, so each item has to be brought back to a four-byte bound.
        reader.AlignDword();
        const DWORD type = reader.Dword();
        const DWORD state = reader.Dword();
        ResMenuItem item;
        item.id = reader.Dword();
        const WORD info = reader.Word();
        item.text = reader.String();
        if (!reader.Ok())
            return FALSE;
        if (type & kExtendedSeparator)
            item.flags |= MF_SEPARATOR;
        // Either of the two bits is enough to gray the item.
        if (state & kExtendedGrayed)
            item.flags |= MF_GRAYED;
        if (state & kExtendedChecked)
            item.flags |= MF_CHECKED;
        if (info & kExtendedPopup) {
            item.flags |= MF_POPUP;
            item.id = 0;
            // Only a pop-up has this padding and help id before its items.
            reader.AlignDword();
            reader.Dword();  // help id
            if (!ParseExtendedLevel(reader, item.children, depth + 1))
                return FALSE;
        }
        items.push_back(item);
        if (info & kExtendedEnd)
            return reader.Ok();
    }
}

} // namespace

BOOL ResMenuTemplate::Load(UINT id, const CResourceLibrary* library)
{
    if (!library)
        library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* data = library ? library->Find(RT_MENU, WORD(id)) : nullptr;
    return data && Parse(*data);
}

BOOL ResMenuTemplate::Parse(const std::vector<BYTE>& data)
{
    m_items.clear();
    ResReader reader(data);
    const WORD version = reader.Word();
    const WORD headerSize = reader.Word();
    if (!reader.Ok())
        return FALSE;
    if (version == 0) {
        // The header's stated size is skipped, whatever it holds, to reach the first item.
        reader.Bytes(headerSize);
        return ParseClassicLevel(reader, m_items, 0);
    }
    if (version == 1) {
        reader.Bytes(headerSize);  // the help id and anything after it
        return ParseExtendedLevel(reader, m_items, 0);
    }
    return FALSE;
}
