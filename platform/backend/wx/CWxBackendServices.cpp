// The wx backend: message boxes, file dialogs, help books, the clipboard,
// screen facts and the desktop's colours.
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxText.h"
#include "backend/wx/xserver/WxWindowManagerFrame.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/CImageDC.h"
#include "gdi/ScreenCaps.h"
#include "gdi/SysColors.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CWinApp.h"
#include "ui/CWnd.h"

#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {
const UINT kDefaultButtonMask = 0x0F00;  // MB_DEFBUTTON2 and up
const char kDialogSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Used when a dialog template gives no usable point size, that is zero or less.
const int kDefaultDialogPoints = 8;

COLORREF ToColorRef(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

// The native dialog knows only OK, Cancel, Yes and No, so the other button sets borrow these:
// Retry/Cancel runs as OK/Cancel and Abort/Retry/Ignore as Yes/No/Cancel. MessageBox relabels the
// buttons and MessageBoxResult turns the answer back, so all three must agree on the mapping.
long MessageBoxStyle(UINT type)
{
    long style = 0;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE: style = wxYES_NO | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    default: style = wxOK; break;
    }
    switch (type & 0xF0) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break;
    }
    // MB_RETRYCANCEL with MB_DEFBUTTON2 has wxCANCEL without wxYES_NO and gets wxCANCEL_DEFAULT;
    // MB_YESNO with it gets wxNO_DEFAULT. With no bit of the mask set, the first button stays the
    // default.
    if (type & kDefaultButtonMask)
        style |= (style & wxCANCEL) && !(style & wxYES_NO) ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
    return style;
}

// The borrowed button sets must be sorted out by type first: wxID_YES means IDABORT in an
// Abort/Retry/Ignore box but IDYES in the others.
int MessageBoxResult(UINT type, int answer)
{
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons == MB_ABORTRETRYIGNORE)
        return answer == wxID_YES ? IDABORT : answer == wxID_NO ? IDRETRY : IDIGNORE;
    if (buttons == MB_RETRYCANCEL)
        return answer == wxID_OK ? IDRETRY : IDCANCEL;
    switch (answer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

// Joins the filters in the toolkit's form, description and patterns by turns: "Text" with "*.txt"
// and "All" with "*.*" give "Text|*.txt|All|*.*". Without filters the toolkit's default wildcard
// is used.
wxString Wildcard(const CFileDialog& dialog)
{
    wxString wildcard;
    for (const auto& [description, patterns] : dialog.GetFilters()) {
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += WindowTextToWx(description) + "|" + WindowTextToWx(patterns);
    }
    return wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard;
}

// The book for a help file: the file itself, or a book of the same name
// in a format the help viewer reads.
wxString HelpBookPath(const CString& helpFile)
{
    // A path is converted with the file system's encoding, not with that of window texts.
    const wxString path = wxString(static_cast<const char*>(helpFile), *wxConvFileName);
    if (wxFileName::FileExists(path) && !path.Lower().EndsWith(".hlp"))
        return path;
    // Reached for a missing file and also for an existing .hlp: "manual.hlp" is tried as
    // manual.htb, manual.zip and manual.hhp, and the first that exists wins. An empty result tells
    // ShowHelp that there is no book.
    wxFileName name(path);
    for (const char* extension : {"htb", "zip", "hhp"}) {
        name.SetExt(extension);
        if (name.FileExists())
            return name.GetFullPath();
    }
    return wxString();
}
}

void CWxBackend::InstallServices()
{
    m_pPreviousCoreHandler = AfxSetMessageBoxHandler(&AnswerCoreMessageBox);
    // The desktop's colours are copied into the layer's table once, here; this function must run
    // again to take up a later change of theme.
    const std::pair<int, wxSystemColour> colours[] = {
        {COLOR_WINDOW, wxSYS_COLOUR_WINDOW},           {COLOR_WINDOWTEXT, wxSYS_COLOUR_WINDOWTEXT},
        {COLOR_BTNFACE, wxSYS_COLOUR_BTNFACE},         {COLOR_BTNTEXT, wxSYS_COLOUR_BTNTEXT},
        {COLOR_HIGHLIGHT, wxSYS_COLOUR_HIGHLIGHT},     {COLOR_HIGHLIGHTTEXT, wxSYS_COLOUR_HIGHLIGHTTEXT},
        {COLOR_GRAYTEXT, wxSYS_COLOUR_GRAYTEXT},       {COLOR_BTNSHADOW, wxSYS_COLOUR_BTNSHADOW},
        {COLOR_BTNHIGHLIGHT, wxSYS_COLOUR_BTNHIGHLIGHT}, {COLOR_APPWORKSPACE, wxSYS_COLOUR_APPWORKSPACE},
    };
    for (const auto& [index, colour] : colours)
        SetSysColor(index, ToColorRef(wxSystemSettings::GetColour(colour)));
    // Lets the help controller open books packed as zip archives. The toolkit's file system owns
    // the handler from here on.
    wxFileSystem::AddHandler(new wxZipFSHandler);
}

// Counterpart of InstallServices, which must have run first: the handler put back here is the one
// saved there.
void CWxBackend::UninstallServices()
{
    m_pHelp.reset();
    AfxSetMessageBoxHandler(m_pPreviousCoreHandler);
}

// A plain function pointer is installed as the handler, so this is static and finds the backend
// through Get. With no backend it answers IDOK without showing anything. The empty caption makes
// MessageBox fall back to the application's name.
int CWxBackend::AnswerCoreMessageBox(UINT, const CString& text, UINT nType)
{
    CWxBackend* backend = Get();
    return backend ? backend->MessageBox(AfxGetMainWnd(), text, "", nType) : IDOK;
}

int CWxBackend::MessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type)
{
    wxWindow* parent = owner && owner->m_hWnd ? TopLevelOf(owner->m_hWnd) : nullptr;
    CWinApp* app = AfxGetApp();
    CString title = caption;
    if (title.IsEmpty() && app && app->m_pszAppName)
        title = app->m_pszAppName;
    wxMessageDialog dialog(parent, WindowTextToWx(text), WindowTextToWx(title), MessageBoxStyle(type));
    if ((type & MB_TYPEMASK) == MB_ABORTRETRYIGNORE)
        dialog.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
    else if ((type & MB_TYPEMASK) == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels("&Retry", wxID_CANCEL);
    // ShowModal runs an event loop, in which a second box can open. The state of the outer box is
    // kept and put back, which also drops the pointer to this local dialog before it goes. The
    // counter is not put back: while box 2 closes over box 1 the open number returns to 1, yet the
    // next box gets 3.
    const OpenMessageBoxState outer = m_openMessageBox;
    m_openMessageBox = {&dialog, text, ++m_nMessageBoxesOpened};
    const int answer = dialog.ShowModal();
    m_openMessageBox = outer;
    return MessageBoxResult(type, answer);
}

BOOL CWxBackend::RunFileDialog(CFileDialog& dialog)
{
    // Without a parent of its own the dialog belongs to the main window; with no native window for
    // either, it opens without a parent.
    CWnd* owner = dialog.GetParentWnd() ? dialog.GetParentWnd() : AfxGetMainWnd();
    wxWindow* parent = owner && owner->m_hWnd ? TopLevelOf(owner->m_hWnd) : nullptr;
    long style = dialog.IsOpenDialog() ? wxFD_OPEN : wxFD_SAVE;
    if (dialog.IsOpenDialog() && (dialog.m_dwFlags & OFN_FILEMUSTEXIST))
        style |= wxFD_FILE_MUST_EXIST;
    if (!dialog.IsOpenDialog() && (dialog.m_dwFlags & OFN_OVERWRITEPROMPT))
        style |= wxFD_OVERWRITE_PROMPT;
    const wxString title =
        dialog.m_strTitle.IsEmpty() ? wxString(wxFileSelectorPromptStr) : WindowTextToWx(dialog.m_strTitle);
    const wxString initial(static_cast<const char*>(dialog.GetInitialFileName()), *wxConvFileName);
    const wxString folder(static_cast<const char*>(dialog.m_strInitialDir), *wxConvFileName);
    wxFileDialog chooser(parent, title, folder, initial, Wildcard(dialog), style);
    if (chooser.ShowModal() != wxID_OK)
        return FALSE;
    // Reached only on OK, so a cancelled dialog leaves the caller's object as it was. The path
    // goes back in the file system's encoding, matching the conversions above.
    dialog.SetChosenPath(CString(static_cast<const char*>(chooser.GetPath().fn_str())));
    return TRUE;
}

BOOL CWxBackend::ShowHelp(const CString& helpFile, const CString& topic)
{
    const wxString book = HelpBookPath(helpFile);
    if (book.empty())
        return FALSE;
    // The controller is kept between calls and rebuilt only for another help file. The comparison
    // uses the name asked for, not the path of the book found for it.
    if (!m_pHelp || m_strHelpBook != helpFile) {
        m_pHelp = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
        if (!m_pHelp->AddBook(wxFileName(book))) {
            // Dropping the controller makes the next call try again, whatever name m_strHelpBook
            // still holds.
            m_pHelp.reset();
            return FALSE;
        }
        m_strHelpBook = helpFile;
    }
    return topic.IsEmpty() ? m_pHelp->DisplayContents() : m_pHelp->Display(WindowTextToWx(topic));
}

void CWxBackend::Beep(UINT)
{
    wxBell();
}

CString CWxBackend::GetClipboardText(TextKind kind)
{
    wxClipboardLocker locker;
    wxTextDataObject data;
    // The lock is tested first, since the clipboard may be read only while it is open. A failed
    // lock, a clipboard without text and a failed read all give an empty string.
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data))
        return CString();
    return FromWx(data.GetText(), kind);
}

void CWxBackend::SetClipboardText(const CString& text, TextKind kind)
{
    wxClipboardLocker locker;
    if (!locker)
        return;
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(ToWx(text, kind)));
}

CSize CWxBackend::GetScreenSize()
{
    const wxRect area = wxDisplay().GetGeometry();
    return CSize(area.GetWidth(), area.GetHeight());
}

CRect CWxBackend::GetWorkArea()
{
    const wxDisplay display;
    const wxRect screen = display.GetGeometry();
    CRect read;
    // The window manager's answer is used only for a single display at the origin, where that
    // display and the whole screen are the same rectangle. Otherwise, or when it cannot be read,
    // the toolkit's client area serves.
    if (wxDisplay::GetCount() == 1 && screen.GetPosition() == wxPoint(0, 0)
        && WindowManagerWorkArea(CSize(screen.GetWidth(), screen.GetHeight()), read))
        return read;
    const wxRect area = display.GetClientArea();
    // wxRect's right and bottom are the last pixels inside, CRect's the first outside: left 0 and
    // width 1920 give GetRight 1919, hence right 1920.
    return CRect(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1);
}

int CWxBackend::GetScreenDpi()
{
    const int dpi = wxDisplay().GetPPI().GetHeight();
    // Callers get a positive number even when the display reports no resolution.
    return dpi > 0 ? dpi : 96;
}

// Measured once for each font and screen resolution: every dialog opened
// asks again for its template's font, and a measure lays out a line of text.
CSize CWxBackend::GetDialogBaseUnits(const CString& faceName, int pointSize)
{
    // The resolution is part of the key, so a change of it leads to a new measure instead of an
    // outdated size.
    const DialogFontKey key{faceName.c_str(), pointSize, ScreenDeviceCaps(LOGPIXELSY)};
    const auto known = m_dialogBaseUnits.find(key);
    if (known != m_dialogBaseUnits.end())
        return known->second;
    const CSize units = MeasureDialogBaseUnits(faceName, pointSize);
    m_dialogBaseUnits.emplace(key, units);
    return units;
}

// Measured the way the dialog units of the template's font are defined:
// the average width of the letters and the height of a line.
CSize CWxBackend::MeasureDialogBaseUnits(const CString& faceName, int pointSize)
{
    CImageDC dc(1, 1);
    CFont font;
    // CreatePointFont counts in tenths of a point, so 8 points are passed as 80.
    font.CreatePointFont((pointSize > 0 ? pointSize : kDefaultDialogPoints) * 10,
                         faceName.IsEmpty() ? "MS Sans Serif" : faceName, &dc);
    CFont* old = dc.SelectObject(&font);
    const CSize letters = dc.GetTextExtent(kDialogSample);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The font is declared after the context and destroyed before it, so it must be deselected
    // first.
    dc.SelectObject(old);
    const int letterCount = int(sizeof(kDialogSample) - 1);
    // Rounds the average width to the nearest whole number by halving twice: 52 letters 338 wide
    // give 338 / 26 = 13, plus 1 is 14, halved 7, for an average of 6.5.
    return CSize((letters.cx / (letterCount / 2) + 1) / 2, metrics.tmHeight);
}
