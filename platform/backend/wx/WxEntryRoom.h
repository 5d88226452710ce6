#pragma once
// The width a one-line entry needs to show a text whole, as GTK draws it:
// the text in the entry's own font and scale, its padding and frame, and
// room for the caret after the last character. An entry narrower than that
// scrolls its text and hides its first or last characters.
class wxWindow;
class wxString;

int WxEntryWidthFor(wxWindow* entry, const wxString& text);
// The entry's padding and frame on one side, as its style gives them.
int WxEntryPadding(wxWindow* entry);
