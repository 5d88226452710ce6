#pragma once
// Driving the real user interface from a program of ours (the smoke tests):
// input the way the user gives it (through the X server), a picture of the
// screen, and a count of the toolkit's internal assertions.
//
// Clicks and keys are given as a person gives them (see WxPersonInput.h):
// pressed, held while the program handles its events, and released.
//
// On a loaded machine a window comes up late, and a click or key the X
// server takes before it shows the window is lost. So every pointer action
// first waits, a bounded while, until its window is on the screen, and every
// key press until the keys reach the program (its open modal window, else a
// window of it that the server shows); the action is sent after the wait
// either way.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"

#include <string>

class CWnd;

// Clicks at a point of the window's client area; FALSE when input cannot
// be simulated on this display.
BOOL WxClickAt(CWnd* target, CPoint point);
// A click at a point of the screen, whatever window shows there.
BOOL WxClickScreenAt(CPoint screen);
// Clicks a combo box at that point of its client area (its arrow) as a
// person does, and again while its list is not shown; whether the list is
// open on the screen.
BOOL WxOpenDropDown(CWnd* combo, CPoint point);
// Clicks the right button at a point of the window's client area; FALSE
// when input cannot be simulated on this display.
BOOL WxRightClickAt(CWnd* target, CPoint point);
// Presses the left button at a point of the window's client area and keeps
// it held; WxReleaseButton lets it go where the pointer is then. FALSE when
// input cannot be simulated on this display.
BOOL WxPressAt(CWnd* target, CPoint point);
BOOL WxReleaseButton();
// Double-clicks at a point of the window's client area; FALSE when input
// cannot be simulated on this display.
BOOL WxDoubleClickAt(CWnd* target, CPoint point);
// Moves the pointer to a point of the window's client area and lets the
// toolkit handle the motion; FALSE when input cannot be simulated.
BOOL WxMoveMouseTo(CWnd* target, CPoint point);
// The tip the target's native window carries, and whether the toolkit shows
// a tool tip window now.
CString WxToolTipOf(CWnd* target);
BOOL WxToolTipShown();
// Presses the left button at `from`, moves with it held to `to` and
// releases it there (points of the window's client area where the window
// stands as the drag begins); FALSE when input cannot be simulated.
BOOL WxDragTo(CWnd* target, CPoint from, CPoint to);
// Client area of a window drawn by the layer that it painted so far, in
// pixels: what a partial repaint saves shows here.
long long WxPaintedPixels(CWnd* target);
// Clicks into the window (giving it the focus) and types the text as key
// presses; FALSE when input cannot be simulated on this display.
BOOL WxClickAndType(CWnd* target, const char* text);
// Whether the toolkit's own focus, the widget of its window that keys go
// to, lies in the window. Without a window manager to activate it, a
// dialog's window does not tell the layer of a focus moved by a click.
BOOL WxHasToolkitFocus(CWnd* target);
// The point of a one-line field's client area just before its character
// `offset`, as the toolkit lays out the text it shows (halfway down the
// field); FALSE when the field shows no such character.
BOOL WxFieldTextPoint(CWnd* field, int offset, CPoint* point);
// The text a one-line field shows, as the toolkit holds it (UTF-8); ""
// when the field shows none.
std::string WxFieldShownText(CWnd* field);
// Modifier keys held while a key is pressed.
enum : UINT {
    WX_KEY_PLAIN = 0,
    WX_KEY_CONTROL = 1,
    WX_KEY_ALT = 2,
    WX_KEY_SHIFT = 4,
    // The keyboard layout's AltGr, which gives a key's further characters
    // (@ for Q on a German layout): with it, only a letter or a digit key.
    WX_KEY_ALTGR = 8,
};

// Presses a key (a virtual-key code: 'A', '7', VK_RETURN, VK_LEFT...) with
// the modifiers held, where the keyboard focus is; FALSE when input cannot
// be simulated on this display.
BOOL WxPressKey(UINT virtualKey, UINT modifiers = WX_KEY_PLAIN);
// Presses the keyboard layout's AltGr alone.
BOOL WxPressAltGr();
// Presses the key of the keyboard layout the X server has now that gives
// the key symbol (unshifted where a key does; a Latin-1 character's symbol
// is its code: '&' is a French layout's 1 key, 0xDF a German layout's ß
// key), with Ctrl, Shift and the layout's AltGr held as `modifiers` asks
// (WX_KEY_CONTROL, WX_KEY_SHIFT, WX_KEY_ALTGR); FALSE when the layout has
// no such key or input cannot be simulated.
BOOL WxPressLayoutKey(unsigned keySymbol, UINT modifiers = WX_KEY_PLAIN);
// Presses the Enter key of the numeric pad; FALSE when input cannot be
// simulated on this display.
BOOL WxPressKeypadEnter();
// Presses a key and keeps it held, and lets it go (a virtual-key code, as
// for WxPressKey; the numeric pad's digits are VK_NUMPAD0 to VK_NUMPAD9,
// which arrive as digits only while Num Lock is on); FALSE when input cannot
// be simulated on this display.
BOOL WxKeyDown(UINT virtualKey);
BOOL WxKeyUp(UINT virtualKey);
// Presses Num Lock, which turns the numeric pad's digits on or off.
BOOL WxToggleNumLock();
// Presses Caps Lock, which turns capital letters on or off.
BOOL WxToggleCapsLock();
// Types the text as key presses where the keyboard focus is; FALSE when
// input cannot be simulated on this display.
BOOL WxTypeText(const char* text);
// Types the text as a fast typist does: every key reaches the X server
// before the program handles the first, so a window that the first key
// opens gets the rest. Printable characters; FALSE when input cannot be
// simulated on this display.
BOOL WxTypeTextAtOnce(const char* text);
// Clicks the title of a menu on the frame's menu bar, named by its text
// without the mnemonic mark ("File"); FALSE when the bar shows no such menu
// or input cannot be simulated.
BOOL WxClickMenuTitle(CWnd* frame, const char* title);
// Clicks an item of a menu of the frame's menu bar that is open on the
// screen, named by its text without mnemonic mark or shortcut ("Save
// As..."); FALSE when the item is not on the screen.
BOOL WxClickMenuItem(CWnd* frame, const char* title, const char* item);
// Whether the menu under that title of the frame's menu bar is open on the
// screen (its items as the update pass before it left them).
BOOL WxIsMenuShown(CWnd* frame, const char* title);
// Whether a pop-up menu (a window's context menu) is open on the screen.
BOOL WxIsPopupMenuShown();
// Opens the toolkit's own menu of a text field by a right click at a point
// of the field and chooses its item named by its text without mnemonic
// mark ("Select All") by the item's mnemonic key, as a person at the
// keyboard does, so that the pointer stays over the field. Clicks again
// while the menu does not show, and presses the key again while it stays
// open, a bounded number of times; FALSE when the item was not chosen.
BOOL WxChooseFieldMenuItem(CWnd* field, CPoint point, const char* item);
// Opens the toolkit's own menu of a text field as above and clicks its
// item named by its text without mnemonic mark, as a person with the mouse
// does; FALSE when the item was not shown or the menu stayed open.
BOOL WxClickFieldMenuItem(CWnd* field, CPoint point, const char* item);
// Opens the toolkit's own menu of a text field as above and closes it by
// Escape, choosing nothing.
BOOL WxEscapeFieldMenu(CWnd* field, CPoint point);
// The same in two parts: the menu opened (whether it shows), and the menu
// that shows closed by Escape, wherever the keyboard focus is meanwhile
// (the menu holds the keyboard).
BOOL WxOpenFieldMenu(CWnd* field, CPoint point);
BOOL WxEscapeShownFieldMenu();
// Whether that item lies wholly inside its open menu on the screen, not
// scrolled or cut out of sight, with all the width its text needs.
BOOL WxIsMenuItemShownWhole(CWnd* frame, const char* title, const char* item);
// Lets the toolkit handle what waits (input, painting) for up to `ms`.
void WxProcessEventsFor(int ms);
// Lets the program handle all that waits for it now, and returns once
// nothing is left: what the X server has for it after the input sent so
// far, the events and messages posted, and the painting they ask for.
// FALSE when something was still left after `mostMs` (a program may keep
// itself busy).
BOOL WxSettle(int mostMs = 3000);
// The whole screen as a PNG file; FALSE when it cannot be written.
BOOL WxSaveScreenshot(const char* path);
// Closes the open print preview windows as their Close button does; FALSE
// when none was open.
BOOL WxClosePrintPreviews();
// The open print preview as its user reads it: the number in the page box,
// the pages the preview has, its status line, and, when asked for, the
// page as the screen shows it (how many of its pixels are dark, and a
// digest of them that tells one drawn page from another). FALSE when no
// preview is shown.
struct WxPrintPreviewSight {
    int pageBox = 0;
    int pages = 0;
    CString status;
    long inkPixels = 0;
    unsigned long long pageDigest = 0;
};
BOOL WxReadPrintPreview(WxPrintPreviewSight& sight, BOOL withPage = TRUE);
// Writes the open print preview's canvas as the screen shows it, the page
// on its ground, into a grey picture in the PGM form; FALSE when no preview
// is shown or the picture could not be written.
BOOL WxSavePrintPreviewPicture(const char* path);
// Clicks one of the open print preview's page buttons, its printer button
// or its zoom-out button (a step down its list of zooms); FALSE when there
// is no such button on the screen or input cannot be simulated.
enum class WxPreviewButton { First, Previous, Next, Last, Print, ZoomOut };
BOOL WxClickPrintPreviewButton(WxPreviewButton button);
// Whether the X server shows the window: its top-level window mapped and
// viewable, not only asked to be.
BOOL WxIsShownOnScreen(CWnd* target);
// Where the X server shows the top-level window that holds the target, on
// the screen: the window itself, and the frame a window manager put it in
// (with the frame's border), or the window again where none did. FALSE
// while the server does not show it.
BOOL WxServerPlaceOf(CWnd* target, CRect* window, CRect* frame);
// The screen's work area as the window manager tells the X server it
// (_NET_WORKAREA): the screen less its panels; the whole screen where no
// window manager tells one.
CRect WxServerWorkArea();
// Whether keys pressed now reach the window's top-level window as the X
// server routes them.
BOOL WxHasKeyboard(CWnd* target);
// Whether a message box is open, and whether keys pressed now reach it.
BOOL WxIsMessageBoxOpen();
BOOL WxMessageBoxHasKeyboard();
// The text of the open message box ("" when none is), and its number: how
// many message boxes the program had opened when it opened, 0 while none
// is open. A box shown again has the same text and a higher number.
CString WxMessageBoxText();
long WxMessageBoxNumber();
// Whether this display can simulate input at all (the X server has its
// test extension): what a failed click or key is put down to only when not.
BOOL WxCanSimulateInput();
// How many presses of a button or a key the program's widgets took whose
// release came before the program's event loop went idle once after the
// press: presses released at once, which no person gives.
long WxPressesReleasedAtOnce();
// How long the program held the last press it took and saw released: from
// its widgets taking the press to their taking the release, in ms; -1
// before any. Held long, a press does what the toolkit gives a held one (a
// tab row's arrow steps on by itself). Like the count above, it watches
// from its first use of either.
long WxLastPressHeldMs();
// How many button presses and releases and key presses the program's own
// windows have taken so far (a release only after a press they took): an
// input that leaves this unchanged never reached them.
long WxInputTaken();
// How many internal assertions of the toolkit failed so far (each is also
// written to the standard error stream).
int WxAssertionCount();
// Puts a text on the clipboard as another program does, in its own
// characters (UTF-8), whatever the program's character set holds.
BOOL WxPutClipboardText(const char* utf8);
// The text the clipboard holds, in UTF-8, as another program pastes it; ""
// when it holds none.
std::string WxClipboardText();
// The title of the program's top-level window that keys pressed now reach,
// as the X server routes them, native dialogs included (the file chooser,
// the print dialog); "" while none of its windows takes them.
CString WxKeyboardWindowTitle();
// The printer chosen in the toolkit's open print dialog; "" while none is
// chosen or no print dialog is on the screen.
CString WxPrintDialogPrinter();
// The paper the toolkit's open print dialog settles on now, by the name it
// shows ("A4", "US Letter"); "" when no print dialog is on the screen.
CString WxPrintDialogPaper();
// Clicks the tab of the toolkit's open print dialog that shows that text
// ("Page Setup") as a person does; whether the dialog shows its page then.
BOOL WxClickPrintDialogTab(const char* tab);
// Opens the paper list of the print dialog's shown page by a click and
// clicks the paper shown by that name ("US Letter", "A4"); whether the
// dialog settled on it.
BOOL WxChoosePrintDialogPaper(const char* paper);
// The orientation the toolkit's open print dialog settles on now, by the
// name its list shows ("Portrait", "Landscape"); "" when no print dialog
// is on the screen.
CString WxPrintDialogOrientation();
// Opens the orientation list of the print dialog's shown page by a click
// and takes the orientation shown by that name; whether the dialog
// settled on it.
BOOL WxChoosePrintDialogOrientation(const char* orientation);
// Clicks the print dialog's choice of the pages to print ("Pages:") on its
// shown page, which takes the focus into the page range field, and types
// the ranges ("2-3,5") over its text, or empties it for ""; whether the
// field then shows them.
BOOL WxTypePrintDialogPages(const char* pages);
// Clicks the print dialog's Print button.
BOOL WxClickPrintDialogPrint();
// Clicks the button of the print dialog's shown page that shows that text
// ("All Pages") as a person does; whether it has the dialog's focus then.
BOOL WxClickPrintDialogButton(const char* text);
