/*
 * Decodes a dialog template in one forward pass: header, font if there is one, then the controls.
 * The fields vary in length, so each must be read in its stored order, even those not kept. The
 * header decides between the two layouts, and m_bExtended then steers how the font and each
 * control are read. Read errors add up in the shared reader, and Parse reports them at the end.
 */
#include "core/ResDialogTemplate.h"

namespace {

const DWORD kSetFontStyle = 0x40;  // the template carries a font
const WORD kExtendedSignature = 0xFFFF;

CString PredefinedClassName(WORD ordinal)
{
    switch (ordinal) {
    case 0x80: return "BUTTON";
    case 0x81: return "EDIT";
    case 0x82: return "STATIC";
    case 0x83: return "LISTBOX";
    case 0x84: return "SCROLLBAR";
    case 0x85: return "COMBOBOX";
    default: return CString();
    }
}

CRect ReadRect(ResReader& reader)
{
    // Four separate statements fix the reading order, which function arguments would not. The
    // template holds a size, the rectangle corners: 10, 20, 50, 14 becomes (10, 20, 60, 34).
    const int x = reader.Short();
    const int y = reader.Short();
    const int cx = reader.Short();
    const int cy = reader.Short();
    return CRect(x, y, x + cx, y + cy);
}

} // namespace

BOOL ResDialogTemplate::Load(UINT id, const CResourceLibrary* library)
{
    if (!library)
        library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* data = library ? library->Find(RT_DIALOG, WORD(id)) : nullptr;
    return data && Parse(*data);
}

BOOL ResDialogTemplate::Parse(const std::vector<BYTE>& data)
{
    *this = ResDialogTemplate();
    ResReader reader(data);
    WORD itemCount = 0;
    ParseHeader(reader, itemCount);
    // The count comes from the data, so the loop also stops at the first failed read instead of
    // adding empty controls up to the count.
    for (WORD i = 0; i < itemCount && reader.Ok(); ++i) {
        // Controls start on four-byte bounds counted from the start of the resource.
        reader.AlignDword();
        m_items.push_back(ParseItem(reader));
    }
    return reader.Ok();
}

void ResDialogTemplate::ParseHeader(ResReader& reader, WORD& itemCount)
{
    const WORD first = reader.Word();
    const WORD second = reader.Word();
    // A classic template has its style in these four bytes, so the pair 1 and 0xFFFF is what tells
    // the layouts apart.
    m_bExtended = first == 1 && second == kExtendedSignature;
    if (m_bExtended) {
        reader.Dword();  // help id
        m_dwExStyle = reader.Dword();
        m_dwStyle = reader.Dword();
    } else {
        m_dwStyle = DWORD(first) | (DWORD(second) << 16);
        m_dwExStyle = reader.Dword();
    }
    itemCount = reader.Word();
    m_rect = ReadRect(reader);
    m_menu = reader.NameOrOrdinal();
    m_class = reader.NameOrOrdinal();
    m_strCaption = reader.String();
    // Font fields are present only with this style bit; reading them without it would eat into the
    // first control.
    if (m_dwStyle & kSetFontStyle)
        ParseFont(reader);
}

void ResDialogTemplate::ParseFont(ResReader& reader)
{
    m_wPointSize = reader.Word();
    if (m_bExtended) {
        m_wWeight = reader.Word();
        m_bItalic = reader.Byte() != 0;
        reader.Byte();  // character set
    }
    m_strFaceName = reader.String();
}

ResDialogItem ResDialogTemplate::ParseItem(ResReader& reader) const
{
    ResDialogItem item;
    // The layouts differ in the order of style and extended style, and below in the width of the
    // id, four bytes against two.
    if (m_bExtended) {
        item.helpId = reader.Dword();
        item.exStyle = reader.Dword();
        item.style = reader.Dword();
    } else {
        item.style = reader.Dword();
        item.exStyle = reader.Dword();
    }
    item.rect = ReadRect(reader);
    item.id = m_bExtended ? UINT(reader.Dword()) : UINT(reader.Word());
    const ResNameOrOrdinal className = reader.NameOrOrdinal();
    // A class number outside the predefined six leaves the name empty.
    item.className = className.ordinal ? PredefinedClassName(className.ordinal) : className.name;
    item.className.MakeUpper();
    const ResNameOrOrdinal text = reader.NameOrOrdinal();
    item.text = text.name;
    item.textOrdinal = text.ordinal;
    const WORD extraCount = reader.Word();
    // The extra bytes must be read even when nobody wants them, as the next control follows them.
    item.creationData = reader.Bytes(extraCount);
    return item;
}

const ResDialogItem* ResDialogTemplate::FindItem(UINT id) const
{
    // Where controls share an id the first one is found. The pointer goes into m_items, so another
    // Parse or Load ends its use.
    for (const ResDialogItem& item : m_items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}
