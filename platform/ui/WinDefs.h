/*
 * Gives the window layer its Win32 and MFC vocabulary as unscoped enums, whose names are global
 * and convert to integers by themselves. A message travels as a number with a WPARAM and an
 * LPARAM, and many of the other groups name what is packed into those two or returned as the
 * answer. Numbers repeat between groups, so a value has a meaning only together with its message,
 * control kind or parameter. The inline helpers at the end pack two 16-bit words into one
 * parameter and take signed mouse positions out again.
 */
#pragma once
// Message numbers, notification codes, styles, keys and other constants of
// the window layer, with the values the programs and their resource scripts
// use.
#include "core/Types.h"

// Window handle: the window-system side of a window object (its state).
struct WindowState;
// A typed pointer, so the controls read window state straight through it, as in m_hWnd->check;
// code that does so needs the full WindowState definition.
typedef WindowState* HWND;
// These handles are plain void pointers, so the compiler does not notice when one kind is passed
// for another.
typedef void* HINSTANCE;
typedef void* HMENU;
typedef void* HACCEL;
typedef uintptr_t DWORD_PTR;
typedef intptr_t INT_PTR;
typedef void* HANDLE;
// A place in one of the layer's lists (documents, views, templates).
struct PositionOpaque;
// The pointed-to type stays incomplete, so callers can hold, compare and hand back a position but
// not look inside it.
typedef PositionOpaque* POSITION;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

// Messages (WM_COMMAND, WM_TIMER and WM_USER come with the core types).
enum : UINT {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_GETTEXTLENGTH = 0x000E,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_ACTIVATEAPP = 0x001C,
    WM_CANCELMODE = 0x001F,
    WM_SETFONT = 0x0030,
    WM_GETFONT = 0x0031,
    WM_NOTIFY = 0x004E,
    // In Win32 this comes after WM_DESTROY and is the last message a window gets.
    WM_NCDESTROY = 0x0082,
    WM_GETDLGCODE = 0x0087,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    // WM_KEYDOWN carries a virtual key, WM_CHAR a character code. CEdit handles Delete and the
    // arrows from the first, and Backspace, Enter and typed text from the second.
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_INITDIALOG = 0x0110,
    WM_SYSCOMMAND = 0x0112,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_INITMENUPOPUP = 0x0117,
    WM_CTLCOLOREDIT = 0x0133,
    WM_CTLCOLORBTN = 0x0135,
    WM_CTLCOLORSTATIC = 0x0138,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MOUSEWHEEL = 0x020A,
    WM_IME_CHAR = 0x0286,
    WM_MOUSELEAVE = 0x02A3,
    WM_DROPFILES = 0x0233,
    WM_CUT = 0x0300,
    WM_INITIALUPDATE = 0x0364,
    WM_COPY = 0x0301,
    WM_PASTE = 0x0302,
    WM_CLEAR = 0x0303,
    WM_UNDO = 0x0304,
};

// Edit control messages.
enum : UINT {
    // The result packs both ends into 16 bits each, so a position of 70000 comes back as 4464.
    // CEdit writes the full values through the DWORD pointers in wParam and lParam when they are
    // given.
    EM_GETSEL = 0x00B0,
    // In CEdit an end of -1 means the end of the text, so (0, -1) selects everything; a negative
    // start drops the selection.
    EM_SETSEL = 0x00B1,
    EM_SCROLLCARET = 0x00B7,
    EM_GETMODIFY = 0x00B8,
    EM_SETMODIFY = 0x00B9,
    // Two names for one message; a switch can list only one of them, or the case labels collide.
    EM_LIMITTEXT = 0x00C5,
    EM_SETLIMITTEXT = 0x00C5,
    EM_REPLACESEL = 0x00C2,
    EM_SETREADONLY = 0x00CF,
    EM_GETLIMITTEXT = 0x00D5,
};

// WM_GETDLGCODE answers.
enum : UINT {
    DLGC_WANTARROWS = 0x0001,
    DLGC_WANTTAB = 0x0002,
    // The same bit as DLGC_WANTMESSAGE, so an answer cannot tell the two apart.
    DLGC_WANTALLKEYS = 0x0004,
    DLGC_WANTMESSAGE = 0x0004,
    DLGC_HASSETSEL = 0x0008,
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_WANTCHARS = 0x0080,
    DLGC_BUTTON = 0x2000,
};

// WM_SIZE kinds.
enum : UINT {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
};

// WM_ACTIVATE states (low word of wParam).
enum : UINT {
    WA_INACTIVE = 0,
    WA_ACTIVE = 1,
    WA_CLICKACTIVE = 2,
};

// Button messages.
enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    // Only sets the pushed look; BM_CLICK is the message that carries out a click.
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,
    BM_CLICK = 0x00F5,
};

// Button states (BM_GETSTATE).
enum : UINT {
    // Starts above the check values 0 to 2, so all fit one result: checked, pushed and focused is
    // 1 | 4 | 8 = 13.
    BST_PUSHED = 0x0004,
    BST_FOCUS = 0x0008,
};

// Owner drawing.
enum : UINT {
    // Three separate families: ODT_ goes into CtlType, ODA_ into itemAction and ODS_ into
    // itemState, where the flags combine. ODA_DRAWENTIRE and ODS_SELECTED are both 1.
    ODT_BUTTON = 4,
    ODA_DRAWENTIRE = 0x1,
    ODS_SELECTED = 0x1,
    ODS_DISABLED = 0x4,
    ODS_FOCUS = 0x10,
};

// Notification codes carried in the high word of WM_COMMAND's wParam.
enum : UINT {
    // Codes overlap between control kinds: 1 is a new selection in both combo and list boxes, and
    // 5 is BN_DOUBLECLICKED or CBN_EDITCHANGE. The receiver has to know the control behind the id.
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    // CEdit holds this back while it handles a user's edit and sends it once afterwards, if the
    // text really differs; changes made by the program send it at once.
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    // CEdit sends this after inserting as many whole characters as fit, so the text may already
    // have changed.
    EN_MAXTEXT = 0x0501,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
};

// WM_NOTIFY codes.
enum : int {
    // The codes are negative, so this enum is int like NMHDR::code.
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    LVN_ITEMCHANGED = -101,
    LVN_ENDLABELEDIT = -106,
    LVN_COLUMNCLICK = -108,
    TVN_SELCHANGED = -402,
    TCN_SELCHANGE = -551,
    UDN_DELTAPOS = -722,
};

// Window styles.
enum : DWORD {
    // Zero, so it cannot be tested with &; a window is overlapped when neither WS_POPUP nor
    // WS_CHILD is set.
    WS_OVERLAPPED = 0x00000000,
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_MINIMIZE = 0x20000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000,
    WS_MAXIMIZE = 0x01000000,
    // Both WS_BORDER and WS_DLGFRAME. A test for a caption must compare the masked value with
    // WS_CAPTION, because a border alone already gives a nonzero result.
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_DLGFRAME = 0x00400000,
    WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    // WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX: controls
    // read them the first way, top-level windows the second.
    WS_GROUP = 0x00020000,
    WS_TABSTOP = 0x00010000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
    WS_OVERLAPPEDWINDOW = 0x00CF0000,
    // The WS_EX_ values belong to the separate extended style; mixed into the ordinary style they
    // would mean something else, as WS_EX_TOOLWINDOW equals DS_MODALFRAME.
    WS_EX_CLIENTEDGE = 0x00000200,
    WS_EX_TOOLWINDOW = 0x00000080,
    WS_EX_TOPMOST = 0x00000008,
    WS_EX_ACCEPTFILES = 0x00000010,
    DS_MODALFRAME = 0x80,
    DS_CENTER = 0x0800,
    FWS_ADDTOTITLE = 0x00008000,
};

// Control styles.
enum : DWORD {
    // The values up to BS_OWNERDRAW are numbers, not flags: BS_AUTORADIOBUTTON (9) contains the
    // bit of BS_DEFPUSHBUTTON (1). Mask with BS_TYPEMASK and compare.
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF,
    // A flag outside BS_TYPEMASK, so it combines with a button kind.
    BS_BITMAP = 0x80,
    ES_LEFT = 0x0,
    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_UPPERCASE = 0x8,
    ES_LOWERCASE = 0x10,
    ES_PASSWORD = 0x20,
    ES_AUTOHSCROLL = 0x80,
    ES_READONLY = 0x800,
    ES_NUMBER = 0x2000,
    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_BITMAP = 0xE,
    SS_TYPEMASK = 0x1F,
    CBS_SIMPLE = 0x1,
    CBS_DROPDOWN = 0x2,
    // Contains the bits of both CBS_SIMPLE and CBS_DROPDOWN, so compare the two bits together.
    CBS_DROPDOWNLIST = 0x3,
    CBS_SORT = 0x100,
    LBS_SORT = 0x2,
    LBS_MULTIPLESEL = 0x8,
    LBS_EXTENDEDSEL = 0x800,
    LVS_REPORT = 0x1,
    LVS_TYPEMASK = 0x3,
    LVS_SINGLESEL = 0x4,
    LVS_NOCOLUMNHEADER = 0x4000,
    LVS_EDITLABELS = 0x200,
    TBS_VERT = 0x2,
    UDS_SETBUDDYINT = 0x2,
    UDS_AUTOBUDDY = 0x10,
};

// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_NORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_MAXIMIZE = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// System commands (WM_SYSCOMMAND).
enum : UINT {
    // In Win32 the low four bits of wParam are used by the system, so mask with 0xFFF0 before
    // comparing.
    SC_SIZE = 0xF000,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

// Dialog results and standard control ids.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
    // Shared by labels that are not looked up by id. Packed into a word it becomes 65535.
    IDC_STATIC = -1,
};

// Message box types.
enum : UINT {
    // The low four bits choose the buttons and the next four the icon: MB_YESNO | MB_ICONQUESTION
    // is 0x24, and masking with MB_TYPEMASK gives back 4.
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
};

// Button check states.
enum : int {
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
    BST_INDETERMINATE = 2,
};

// Virtual keys.
enum : UINT {
    // Backspace, Tab, Enter, Escape and Space equal their character codes, which lets CEdit
    // compare a WM_CHAR value with VK_BACK. Other keys do not: VK_DELETE is the code of a full
    // stop. Letter keys use their capital's code, as in 'A'.
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    // The ten digits are consecutive, so key - VK_NUMPAD0 is the digit: 0x67 - 0x60 = 7.
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD1 = 0x61,
    VK_NUMPAD2 = 0x62,
    VK_NUMPAD3 = 0x63,
    VK_NUMPAD4 = 0x64,
    VK_NUMPAD5 = 0x65,
    VK_NUMPAD6 = 0x66,
    VK_NUMPAD7 = 0x67,
    VK_NUMPAD8 = 0x68,
    VK_NUMPAD9 = 0x69,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
    VK_F5 = 0x74,
    VK_F6 = 0x75,
    VK_F7 = 0x76,
    VK_F8 = 0x77,
    VK_F9 = 0x78,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
    // A key the input method took: what it gives comes as characters.
    VK_PROCESSKEY = 0xE5,
};

// Mouse key state flags of mouse messages.
enum : UINT {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
};

// Scroll bar codes.
enum : UINT {
    // SB_HORZ and SB_VERT name a bar; the values below name an action and reuse 0 and 1.
    SB_HORZ = 0,
    SB_VERT = 1,
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    // In Win32 SB_THUMBTRACK repeats during a drag, and this comes when the thumb is let go.
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// SetWindowPos flags and positions.
enum : UINT {
    // The SWP_NO flags switch parts off, so passing 0 applies position, size and order together.
    SWP_NOSIZE = 0x1,
    SWP_NOMOVE = 0x2,
    SWP_NOZORDER = 0x4,
    SWP_NOACTIVATE = 0x10,
    SWP_SHOWWINDOW = 0x40,
    SWP_HIDEWINDOW = 0x80,
};

// Standard command ids of the class library.
enum : UINT {
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_CLOSE = 0xE102,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    ID_FILE_PRINT_SETUP = 0xE106,
    ID_FILE_PRINT = 0xE107,
    ID_FILE_PRINT_PREVIEW = 0xE109,
    // The eight recent-file ids are consecutive: id - ID_FILE_MRU_FILE1 runs from 0 to 7.
    ID_FILE_MRU_FILE1 = 0xE110,
    ID_FILE_MRU_FILE8 = 0xE117,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,
    ID_HELP = 0xE146,
    ID_WINDOW_CASCADE = 0xE132,
    ID_WINDOW_TILE_HORZ = 0xE133,
    ID_WINDOW_ARRANGE = 0xE131,
    ID_SEPARATOR = 0,
    ID_INDICATOR_CAPS = 0xE700,
    ID_INDICATOR_NUM = 0xE701,
    AFX_IDW_TOOLBAR = 0xE800,
    AFX_IDW_STATUS_BAR = 0xE801,
    AFX_IDW_PANE_FIRST = 0xE900,
    AFX_IDS_IDLEMESSAGE = 0xE001,
};

// Frame and bar styles.
enum : DWORD {
    CBRS_ALIGN_LEFT = 0x1000,
    CBRS_ALIGN_TOP = 0x2000,
    CBRS_ALIGN_RIGHT = 0x4000,
    CBRS_ALIGN_BOTTOM = 0x8000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_BORDER_BOTTOM = 0x0800,
    CBRS_TOOLTIPS = 0x0010,
    CBRS_FLYBY = 0x0020,
    CBRS_SIZE_DYNAMIC = 0x0040,
    CBRS_GRIPPER = 0x00400000,
    // Works out as 0x2800; the CBRS_ALIGN_ANY mask gets the side, 0x2000, back out of it.
    CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
    CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | 0x0200,
    TBSTYLE_FLAT = 0x0800,
    TBSTYLE_BUTTON = 0x0000,
    TBSTYLE_SEP = 0x0001,
    TBSTYLE_CHECK = 0x0002,
    TBBS_BUTTON = 0x0000,
    TBBS_SEPARATOR = 0x0001,
    TBBS_CHECKBOX = 0x0002,
    TBBS_CHECKED = 0x0100,
    TBBS_DISABLED = 0x0400,
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,
    SBPS_STRETCH = 0x0800,
    SBPS_DISABLED = 0x04000000,
};

// List control.
enum : UINT {
    LVCFMT_LEFT = 0x0,
    LVCFMT_RIGHT = 0x1,
    LVCFMT_CENTER = 0x2,
    LVCFMT_JUSTIFYMASK = 0x3,
    LVIS_FOCUSED = 0x1,
    LVIS_SELECTED = 0x2,
    LVIF_TEXT = 0x1,
    LVIF_IMAGE = 0x2,
    LVIF_STATE = 0x8,
    LVIF_PARAM = 0x4,
    LVNI_ALL = 0x0,
    LVNI_FOCUSED = 0x1,
    LVNI_SELECTED = 0x2,
    LVIR_BOUNDS = 0,
    LVS_EX_GRIDLINES = 0x1,
    LVS_EX_FULLROWSELECT = 0x20,
    LVSIL_NORMAL = 0,
    LVSIL_SMALL = 1,
};

// Special tree item handles.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(intptr_t(-0x10000)))
// These are marker values, not addresses, so compare a handle with them before following it. As
// macros they may name HTREEITEM ahead of its typedef, since the name is looked up where they are
// used.
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE)))
struct TreeItemHandle;
typedef TreeItemHandle* HTREEITEM;

// The header of every WM_NOTIFY message.
struct NMHDR {
    // By Win32 convention this header comes first in larger notification structures, so a receiver
    // reads code before casting lParam to the full type.
    HWND hwndFrom;
    UINT_PTR idFrom;
    int code;
};

// Mouse position in a mouse message's lParam, and packing of two words.
inline int GET_X_LPARAM(LPARAM lp) { return int(SHORT(LOWORD(DWORD(lp)))); }
// The SHORT cast keeps the sign: a high word of 0xFFFF gives -1, a point above the client area,
// not 65535.
inline int GET_Y_LPARAM(LPARAM lp) { return int(SHORT(HIWORD(DWORD(lp)))); }
// Each half is cut to 16 bits, so a negative low value does not spill into the high word: (-1, 2)
// packs to 0x0002FFFF.
inline LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(MAKELONG(WORD(lo), WORD(hi))); }
inline WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(MAKELONG(WORD(lo), WORD(hi))); }
