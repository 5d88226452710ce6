#pragma once
// A dialog template (classic or extended layout) decoded from the bytes of a
// compiled resource: the dialog's style, caption, font and size, and every
// control with its class, style, text, id and place in dialog units.
#include "core/CRect.h"
#include "core/CResourceLibrary.h"
#include "core/ResReader.h"

#include <vector>

// One control of a dialog template.
struct ResDialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    CRect rect;          // dialog units, relative to the client area
    UINT id = 0;
    CString className;   // upper case: "BUTTON", "EDIT", "STATIC", "LISTBOX",
                         // "SCROLLBAR", "COMBOBOX" or the name in the template
    CString text;
    WORD textOrdinal = 0;  // a resource id in place of a text (pictures)
    std::vector<BYTE> creationData;
};

class ResDialogTemplate {
public:
    // FALSE when the bytes are not a well-formed dialog template.
    BOOL Parse(const std::vector<BYTE>& data);
    // Finds and parses dialog `id` of a library (the current one by default).
    BOOL Load(UINT id, const CResourceLibrary* library = nullptr);

    const ResDialogItem* FindItem(UINT id) const;

    BOOL m_bExtended = FALSE;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CRect m_rect;          // dialog units
    ResNameOrOrdinal m_menu;
    ResNameOrOrdinal m_class;
    CString m_strCaption;
    WORD m_wPointSize = 0;   // 0 when the template names no font
    WORD m_wWeight = 0;
    BOOL m_bItalic = FALSE;
    CString m_strFaceName;
    std::vector<ResDialogItem> m_items;

private:
    void ParseHeader(ResReader& reader, WORD& itemCount);
    void ParseFont(ResReader& reader);
    ResDialogItem ParseItem(ResReader& reader) const;
};
