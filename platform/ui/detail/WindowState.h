#pragma once
// The window-system side of a window: everything a window shows and keeps,
// held apart from the program object that handles its messages, so a
// control made from a dialog template can be taken over ("subclassed") by a
// program's own control object without losing its state. A window handle
// (HWND) points to one of these; a backend shows it.
#include "core/CRect.h"
#include "core/CString.h"
#include "core/ProgramText.h"
#include "ui/WinDefs.h"

#include <map>
#include <memory>
#include <vector>

class CWnd;
class CMenu;
class CFont;
class CImageList;

// Text entry state (edit controls, the edit part of combo boxes).
struct EditState {
    int selStart = 0;
    int selEnd = 0;
    BOOL caretAtStart = FALSE;  // Shift with a caret key moves this end of the selection
    int goalColumn = -1;        // the column Up and Down in a row keep to; -1 after any other move or edit
    int limit = 0;          // 0: no limit
    BOOL modified = FALSE;
    int userEditDepth = 0;  // > 0 while a key, character or clipboard edit is handled
    BOOL changeHeld = FALSE;  // the text changed during that edit; told when it ends
    CString widest;           // the widest text its form allows (a mask's): fitted room for it
    TextKind textKind = TextKind::Program;  // the character set its text is in
};

// Items of list boxes, combo boxes and tab controls.
struct ItemListState {
    std::vector<CString> texts;
    std::vector<DWORD_PTR> data;
    std::vector<BOOL> selected;  // multiple-selection list boxes
    int current = -1;
    int top = 0;
};

// Position controls: sliders, spin buttons, progress bars, scroll bars.
struct RangeState {
    int min = 0;
    int max = 100;
    int pos = 0;
    int page = 0;
    int line = 1;
    HWND buddy = nullptr;
};

// Report-view list controls.
struct ReportColumn {
    CString heading;
    int format = 0;  // LVCFMT_
    int width = 0;
};
struct ReportRow {
    std::vector<CString> cells;  // cell 0 is the item's own text
    UINT state = 0;              // LVIS_
    DWORD_PTR data = 0;
    int image = -1;              // index in the small-icon list; -1 none
};
struct ReportState {
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
    DWORD extendedStyle = 0;
    int top = 0;
    CImageList* smallImages = nullptr;  // the owner's; drawn before each row's text
};

// Tree controls: nodes by handle, children in order.
struct TreeNode {
    CString text;
    DWORD_PTR data = 0;
    HTREEITEM parent = nullptr;
    std::vector<HTREEITEM> children;
    BOOL expanded = FALSE;
};
struct TreeState {
    std::map<HTREEITEM, TreeNode> nodes;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    uintptr_t nextHandle = 1;
};

// Grid controls: rows of cells, the first rows and columns fixed (headings,
// not scrolled); sizes in twips (1440 to the inch). Row and column index
// the current cell; the mouse cell is where the last click landed; topRow
// is the first scrollable row shown.
struct GridState {
    static constexpr int kDefaultColWidth = 1200;
    static constexpr short kDefaultAlignment = 1;        // left, vertically centred
    int rows = 2;
    int cols = 2;
    int fixedRows = 1;
    int fixedCols = 1;
    std::vector<std::vector<CString>> cells =
        std::vector<std::vector<CString>>(2, std::vector<CString>(2));   // [row][column]
    std::vector<int> colWidths{kDefaultColWidth, kDefaultColWidth};      // twips
    std::vector<short> colAlignments{kDefaultAlignment, kDefaultAlignment};
    std::map<std::pair<int, int>, short> cellAlignments;
    int rowHeight = 240;                              // twips
    int textRowHeight = 0;  // pixels: the least row the toolkit shows the cells' text whole in, 0 when not known

    // The rows' height in twips: as set, and never lower than their text
    // at whatever size the desktop draws it (`dpi`: the screen's pixels per
    // inch).
    int RowTwips(int dpi) const
    {
        const int text = dpi > 0 ? (textRowHeight * 1440 + dpi - 1) / dpi : 0;
        return rowHeight > text ? rowHeight : text;
    }
    int row = 1;
    int col = 1;
    int mouseRow = 0;
    int mouseCol = 0;
    int topRow = 1;
};

struct WindowState {
    CWnd* wnd = nullptr;               // the object that runs its messages
    std::unique_ptr<CWnd> wrapper;     // a plain object made for it by the layer

    CString className;                 // upper case
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    CString text;
    CRect rect;                        // parent's client coordinates; screen for top-level windows
    HWND parent = nullptr;             // child windows only
    HWND owner = nullptr;
    std::vector<HWND> children;        // in creation (tab) order
    CMenu* menu = nullptr;
    CFont* font = nullptr;
    void* picture = nullptr;           // bitmap of a picture control or button
    DWORD_PTR userData = 0;
    BOOL maximized = FALSE;
    BOOL minimized = FALSE;
    BOOL showWithoutActivating = FALSE; // the last show left the active window as it was
    BOOL needsPaint = FALSE;
    CRect updateRect;                  // client area waiting for painting; empty when none
    std::map<UINT_PTR, UINT> timers;   // id -> interval in ms

    int check = BST_UNCHECKED;
    BOOL pushed = FALSE;               // a button held down
    BOOL pressing = FALSE;             // the left mouse button went down on this button and is held
    EditState edit;
    ItemListState items;
    RangeState range;
    ReportState report;
    TreeState tree;
    GridState grid;
};
