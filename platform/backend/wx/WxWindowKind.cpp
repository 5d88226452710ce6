/*
 * Picks the native kind for a layer window from its style, parent and class name. ClassifyWindow
 * settles top-level windows first, then matches class names, handing buttons and statics to
 * helpers that read their style's type bits. What matches nothing becomes a Canvas.
 */
#include "backend/wx/WxWindowKind.h"
#include "ui/detail/WindowState.h"

namespace {
const DWORD kStaticIcon = 0x3;
const DWORD kStaticOwnerDraw = 0xD;

WxWindowKind ClassifyButton(DWORD style)
{
    // Button types are numbers, not flags: BS_GROUPBOX (7) contains the bits of BS_AUTOCHECKBOX
    // (3), so the masked value is compared whole.
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return WxWindowKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return WxWindowKind::RadioButton;
    case BS_GROUPBOX:
        return WxWindowKind::GroupBox;
    case BS_OWNERDRAW:
        return WxWindowKind::OwnerDrawButton;
    default:
        return WxWindowKind::Button;
    }
}

WxWindowKind ClassifyStatic(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_BITMAP:
    case kStaticIcon:
        return WxWindowKind::Picture;
    case kStaticOwnerDraw:
        return WxWindowKind::Canvas;
    default:
        return WxWindowKind::Label;
    }
}

WxWindowKind ClassifyTopLevel(const WindowState& state)
{
    return state.className == "#32770" ? WxWindowKind::Dialog : WxWindowKind::Frame;
}
}

WxWindowKind ClassifyWindow(HWND hWnd)
{
    // The handle is dereferenced unchecked, so callers must pass a live window.
    const WindowState& state = *hWnd;
    // A WS_CHILD window without a parent also counts as top-level, which lets the MDICLIENT test
    // below use the parent freely.
    if (!(state.style & WS_CHILD) || !state.parent)
        return ClassifyTopLevel(state);
    const CString& name = state.className;
    if (name == "BUTTON") return ClassifyButton(state.style);
    if (name == "STATIC") return ClassifyStatic(state.style);
    if (name == "EDIT" || name == "SYSIPADDRESS32") return WxWindowKind::Edit;
    if (name == "COMBOBOX") return WxWindowKind::ComboBox;
    if (name == "LISTBOX") return WxWindowKind::ListBox;
    if (name == "SCROLLBAR") return WxWindowKind::ScrollBar;
    if (name == "MSCTLS_TRACKBAR32") return WxWindowKind::Slider;
    if (name == "MSCTLS_UPDOWN32") return WxWindowKind::SpinButton;
    if (name == "MSCTLS_PROGRESS32") return WxWindowKind::Progress;
    if (name == "SYSLISTVIEW32") return WxWindowKind::ListView;
    if (name == "SYSTREEVIEW32") return WxWindowKind::Tree;
    if (name == "SYSTABCONTROL32") return WxWindowKind::Tabs;
    if (name == "SUITEGRID") return WxWindowKind::Grid;
    if (name == "TOOLBARWINDOW32") return WxWindowKind::ToolBar;
    if (name == "MSCTLS_STATUSBAR32") return WxWindowKind::StatusBar;
    if (name == "MDICLIENT") return WxWindowKind::MdiClient;
    // WS_CAPTION is two bits, one of them WS_BORDER, so both must be set; a merely bordered child
    // stays a Canvas.
    if ((state.style & WS_CAPTION) == WS_CAPTION && state.parent->className == "MDICLIENT")
        return WxWindowKind::ChildFrame;
    return WxWindowKind::Canvas;
}

BOOL IsCanvasKind(WxWindowKind kind)
{
    // A new kind drawn on a canvas must be listed here, since the default answers FALSE.
    switch (kind) {
    case WxWindowKind::Canvas:
    case WxWindowKind::ChildFrame:
    case WxWindowKind::MdiClient:
    case WxWindowKind::ToolBar:
    case WxWindowKind::StatusBar:
    case WxWindowKind::OwnerDrawButton:
    case WxWindowKind::SpinButton:
    case WxWindowKind::ListView:
        return TRUE;
    default:
        return FALSE;
    }
}
