#include "ui/controls/CEdit.h"
#include "ui/KeyState.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>
#include <cctype>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {
const UINT kDefaultLimit = 0x7FFFFFFE;
const UINT kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

// Lines of a text end at "\r\n" (what Enter types) or a lone "\n".
int LineStart(const CString& text, int position)
{
    while (position > 0 && text[position - 1] != '\n')
        --position;
    return position;
}

int LineEnd(const CString& text, int position)
{
    const int length = text.GetLength();
    while (position < length && text[position] != '\n')
        ++position;
    if (position < length && position > 0 && text[position - 1] == '\r')
        --position;
    return position;
}

// A line break of two characters is one to the user: no caret or
// selection end stands between its "\r" and its "\n".
BOOL IsInsideLineBreak(const CString& text, int position)
{
    return position > 0 && position < text.GetLength() && text[position - 1] == '\r' && text[position] == '\n';
}

// Where the character that holds byte `position` starts, or the one after
// it: a double-byte character of the system's code is one to the caret.
int CharacterStart(const CString& text, int position, TextKind kind)
{
    const int characters = CharactersInBytes(text.c_str(), text.GetLength(), position, kind);
    return BytesOfCharacters(text.c_str(), text.GetLength(), characters, kind);
}

// The caret one character back or on (`step` -1 or 1), over a line break
// and a double-byte character whole.
int StepOverCharacter(const CString& text, int position, int step, TextKind kind)
{
    const int length = text.GetLength();
    if (step > 0)
        position += position < length ? CharacterBytesAt(text.c_str(), length, position, kind) : 1;
    else
        position = BytesOfCharacters(text.c_str(), length, CharactersInBytes(text.c_str(), length, position, kind) - 1,
                                     kind);
    return IsInsideLineBreak(text, position) ? position + step : position;
}

// The longest start of `text` that fits `room` bytes without cutting a
// character in two.
CString WholeCharactersWithin(const CString& text, int room, TextKind kind)
{
    int fits = 0;
    while (fits < text.GetLength()) {
        const int next = fits + CharacterBytesAt(text.c_str(), text.GetLength(), fits, kind);
        if (next > room)
            break;
        fits = next;
    }
    return text.Left(fits);
}

// Where the caret at `position` goes on the line above (`lines` -1) or
// below (1): at `column`, or that line's end when it is shorter; the first
// or last line keeps the caret where it is.
int CaretOnNextLine(const CString& text, int position, int lines, int column)
{
    const int start = LineStart(text, position);
    int nextStart = 0;
    if (lines < 0) {
        if (start == 0)
            return position;
        nextStart = LineStart(text, start - 1);
    } else {
        const int lineBreak = text.Find('\n', start);
        if (lineBreak < 0)
            return position;
        nextStart = lineBreak + 1;
    }
    return std::min(nextStart + column, LineEnd(text, nextStart));
}

// Messages that act on the selection or read it.
BOOL UsesSelection(UINT message)
{
    switch (message) {
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_KEYDOWN:
    case WM_COPY:
    case WM_CUT:
    case WM_CLEAR:
    case WM_PASTE: return TRUE;
    default: return FALSE;
    }
}

BOOL IsUserEdit(UINT message)
{
    return message == WM_CHAR || message == WM_IME_CHAR || message == WM_KEYDOWN || message == WM_PASTE
        || message == WM_CUT || message == WM_CLEAR;
}

// The clipboard command a key pressed with the modifiers held now gives:
// Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes, as Ctrl+X,
// Ctrl+C and Ctrl+V do; 0 for any other key.
UINT ClipboardCommandOfKey(UINT key)
{
    const BOOL shift = GetKeyState(VK_SHIFT) < 0;
    const BOOL ctrl = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_DELETE && shift && !ctrl)
        return WM_CUT;
    if (key == VK_INSERT && ctrl && !shift)
        return WM_COPY;
    if (key == VK_INSERT && shift && !ctrl)
        return WM_PASTE;
    return 0;
}
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::Create("EDIT", "", dwStyle, rect, pParentWnd, nID))
        return FALSE;
    GiveWindowItsForm();
    return TRUE;
}

void CEdit::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    GiveWindowItsForm();
}

// A form given before the window was made; a window taken over keeps one
// given to it before when this edit was given none.
void CEdit::GiveWindowItsForm()
{
    if (!m_strWidestText.IsEmpty())
        m_hWnd->edit.widest = m_strWidestText;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    SendMessage(EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    const DWORD sel = GetSel();
    nStartChar = LOWORD(sel);
    nEndChar = HIWORD(sel);
}

DWORD CEdit::GetSel() const
{
    return DWORD(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL));
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, WPARAM(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText ? lpszNewText : ""));
}

void CEdit::LimitText(int nChars)
{
    SendMessage(EM_LIMITTEXT, WPARAM(nChars));
}

UINT CEdit::GetLimitText() const
{
    return UINT(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT));
}

void CEdit::SetWidestText(const CString& text)
{
    m_strWidestText = text;
    if (!m_hWnd || m_hWnd->edit.widest == text)
        return;
    m_hWnd->edit.widest = text;
    FormChanged();
}

void CEdit::FormChanged()
{
    if (CWnd* parent = m_hWnd->parent ? FromHandlePermanent(m_hWnd->parent) : nullptr)
        parent->OnChildTextSet(*this);
}

// A limit is a cap on what may be typed, not what the field shows: only a
// field of digits says by it what it holds, a number of that many digits.
CString CEdit::FormTextOf(HWND hWnd)
{
    const EditState& edit = hWnd->edit;
    if (!edit.widest.IsEmpty())
        return edit.widest;
    return (hWnd->style & ES_NUMBER) && edit.limit > 0 ? TextOfLength(edit.limit) : CString();
}

// Digits are as wide as a typical character of the dialogs' fonts.
CString CEdit::TextOfLength(int nChars)
{
    return CString('0', std::max(0, nChars));
}

void CEdit::SetTextKind(TextKind kind)
{
    if (!m_hWnd || m_hWnd->edit.textKind == kind)
        return;
    m_hWnd->edit.textKind = kind;
    NotifyChanged(WC_TEXT | WC_CONTENT);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return BOOL(SendMessage(EM_SETREADONLY, WPARAM(bReadOnly)));
}

BOOL CEdit::GetModify() const
{
    return m_hWnd && m_hWnd->edit.modified;
}

void CEdit::SetModify(BOOL bModified)
{
    SendMessage(EM_SETMODIFY, WPARAM(bModified));
}

void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }
void CEdit::Clear() { SendMessage(WM_CLEAR); }

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd || !IsUserEdit(message))
        return CWnd::WindowProc(message, wParam, lParam);
    const HWND hWnd = m_hWnd;
    const BOOL outermost = hWnd->edit.userEditDepth == 0;
    // A clipboard key the user presses is the command itself to the field,
    // which carries it out by its own rules, as it does the command's
    // Ctrl+letter; the field's own key handling never sees it as a Delete
    // or an Insert. A key that a field's rule sends while it handles an
    // edit stays the plain key, Shift held or not.
    if (outermost && message == WM_KEYDOWN) {
        if (const UINT command = ClipboardCommandOfKey(UINT(wParam)))
            return SendMessage(command);
    }
    const CString before = hWnd->text;
    ++hWnd->edit.userEditDepth;
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (!IsWindow(hWnd))
        return result;
    EditState& edit = hWnd->edit;
    --edit.userEditDepth;
    if (outermost && edit.changeHeld) {
        edit.changeHeld = FALSE;
        if (hWnd->text != before && hWnd->wnd == this)
            NotifyParent(EN_CHANGE);
    }
    return result;
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return CWnd::DefWindowProc(message, wParam, lParam);
    if (CUiBackend* backend = AfxGetBackend(); backend && UsesSelection(message))
        backend->TakeShownSelection(m_hWnd);
    EditState& edit = m_hWnd->edit;
    switch (message) {
    case WM_SETTEXT:
        CWnd::DefWindowProc(message, wParam, lParam);
        edit.selStart = edit.selEnd = 0;
        edit.goalColumn = -1;
        TextChanged();
        return TRUE;
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(edit.selStart);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(edit.selEnd);
        return LRESULT(MAKELONG(WORD(edit.selStart), WORD(edit.selEnd)));
    case EM_SETSEL:
        SetSelection(int(wParam), int(lParam));
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(reinterpret_cast<LPCTSTR>(lParam));
        return 0;
    case EM_LIMITTEXT:
        if (edit.limit != int(wParam)) {
            edit.limit = int(wParam);
            FormChanged();
        }
        return 0;
    case EM_GETLIMITTEXT:
        return edit.limit > 0 ? LRESULT(edit.limit) : LRESULT(kDefaultLimit);
    case EM_SETREADONLY:
        ModifyStyle(wParam ? 0 : DWORD(ES_READONLY), wParam ? DWORD(ES_READONLY) : 0);
        return TRUE;
    case EM_GETMODIFY:
        return edit.modified;
    case EM_SETMODIFY:
        edit.modified = BOOL(wParam);
        return 0;
    case EM_SCROLLCARET:
        return TRUE;
    case WM_CHAR:
        TypeCharacter(UINT(wParam));
        return 0;
    case WM_IME_CHAR:
        TypeDoubleByteCharacter(UINT(wParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_DELETE)
            DeleteForward();
        else if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0)
            SetSelection(0, -1);
        else
            MoveCaret(UINT(wParam), GetKeyState(VK_SHIFT) < 0);
        return 0;
    case WM_COPY:
        if (CUiBackend* backend = AfxGetBackend(); backend && edit.selStart != edit.selEnd && !IsPassword())
            backend->SetClipboardText(SelectedText(), Kind());
        return 0;
    case WM_CUT:
        if (IsPassword())
            return 0;
        SendMessage(WM_COPY);
        if (!IsReadOnly())
            ReplaceSelection("");
        return 0;
    case WM_CLEAR:
        if (!IsReadOnly())
            ReplaceSelection("");
        return 0;
    case WM_PASTE:
        if (CUiBackend* backend = AfxGetBackend(); backend && !IsReadOnly())
            ReplaceSelection(PastedText(backend->GetClipboardText(Kind())));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
            | (KeepsKey(reinterpret_cast<const MSG*>(lParam)) ? UINT(DLGC_WANTMESSAGE) : 0);
    case WM_SETFOCUS:
        NotifyParent(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(EN_KILLFOCUS);
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// A field of one line keeps one line: a text pasted into it goes in up to
// its first line break ("\r\n", "\n" or "\r").
CString CEdit::PastedText(const CString& clipboard) const
{
    if (GetStyle() & ES_MULTILINE)
        return clipboard;
    const int lineBreak = clipboard.FindOneOf("\r\n");
    return lineBreak < 0 ? clipboard : clipboard.Left(lineBreak);
}

BOOL CEdit::TakesLineBreaks() const
{
    return (GetStyle() & ES_MULTILINE) && !IsReadOnly();
}

// A text of many lines that takes typing keeps Enter for its line breaks.
// It types no tab, so Tab moves on; Escape is always the dialog's, and a
// text only shown keeps none of these keys.
BOOL CEdit::KeepsKey(const MSG* msg) const
{
    return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && TakesLineBreaks();
}

// An end asked to stand inside a line break goes outside it, so that a
// selection takes the break whole or not at all, and a caret stands at the
// end of the line.
void CEdit::SetSelection(int start, int end)
{
    const CString& text = m_hWnd->text;
    const int length = text.GetLength();
    if (start < 0) {
        end = start = m_hWnd->edit.selStart;
    } else if (end < 0) {
        end = length;
    }
    start = CharacterStart(text, std::min(std::max(start, 0), length), Kind());
    end = CharacterStart(text, std::min(std::max(end, 0), length), Kind());
    int first = std::min(start, end);
    int last = std::max(start, end);
    if (IsInsideLineBreak(text, first))
        --first;
    if (IsInsideLineBreak(text, last))
        last = start == end ? first : last + 1;
    EditState& edit = m_hWnd->edit;
    edit.selStart = first;
    edit.selEnd = last;
    edit.caretAtStart = end < start;
    edit.goalColumn = -1;
    NotifyChanged(WC_CONTENT);
}

void CEdit::ReplaceSelection(const CString& text)
{
    EditState& edit = m_hWnd->edit;
    const CString& current = m_hWnd->text;
    const int kept = current.GetLength() - (edit.selEnd - edit.selStart);
    const int room = std::max(0, int(GetLimitText()) - kept);
    const CString inserted = WholeCharactersWithin(text, room, Kind());
    if (!inserted.IsEmpty() || edit.selStart != edit.selEnd) {
        m_hWnd->text = current.Left(edit.selStart) + inserted + current.Mid(edit.selEnd);
        int caret = edit.selStart + inserted.GetLength();
        if (IsInsideLineBreak(m_hWnd->text, caret))
            --caret;   // the text joined a lone "\r" and a lone "\n" into one break
        edit.selStart = edit.selEnd = caret;
        edit.goalColumn = -1;
        TextEdited();
    }
    if (inserted.GetLength() < text.GetLength())
        NotifyParent(EN_MAXTEXT);
}

void CEdit::TypeCharacter(UINT ch)
{
    if (ch == kCtrlC) {
        SendMessage(WM_COPY);
        return;
    }
    if (ch == kCtrlV) {
        SendMessage(WM_PASTE);
        return;
    }
    if (ch == kCtrlX) {
        SendMessage(WM_CUT);
        return;
    }
    if (IsReadOnly())
        return;
    EditState& edit = m_hWnd->edit;
    if (ch == VK_BACK) {
        if (edit.selStart == edit.selEnd && edit.selStart > 0)
            edit.selStart = StepOverCharacter(m_hWnd->text, edit.selStart, -1, Kind());
        ReplaceSelection("");
        return;
    }
    if (ch == VK_RETURN && TakesLineBreaks()) {
        ReplaceSelection("\r\n");
        return;
    }
    if (ch < 0x20 || ch > 0xFF)
        return;
    if ((GetStyle() & ES_NUMBER) && !std::isdigit(int(ch)))
        return;
    char typed = char(ch);
    if (GetStyle() & ES_UPPERCASE)
        typed = char(std::toupper(static_cast<unsigned char>(typed)));
    else if (GetStyle() & ES_LOWERCASE)
        typed = char(std::tolower(static_cast<unsigned char>(typed)));
    ReplaceSelection(CString(typed));
}

// A double-byte character of the system's code, its lead byte in the high
// byte, as the input of the user's language gives it.
void CEdit::TypeDoubleByteCharacter(UINT ch)
{
    if (IsReadOnly())
        return;
    const char bytes[] = {char(ch >> 8 & 0xFF), char(ch & 0xFF)};
    if (CharacterBytesAt(bytes, 2, 0, Kind()) == 2)
        ReplaceSelection(CString(bytes, 2));
}

void CEdit::DeleteForward()
{
    if (IsReadOnly())
        return;
    EditState& edit = m_hWnd->edit;
    if (edit.selStart == edit.selEnd && edit.selEnd < m_hWnd->text.GetLength())
        edit.selEnd = StepOverCharacter(m_hWnd->text, edit.selEnd, 1, Kind());
    ReplaceSelection("");
}

// Without Shift the caret leaves any selection; with Shift the selection
// grows or shrinks at its moving end and keeps its anchor. In a text of
// many lines Up and Down go from line to line, Home and End to the ends of
// the caret's line, and with Ctrl to the ends of the whole text. Up and
// Down in a row keep the column the first of them started from, through
// shorter lines; any other move or edit starts afresh.
void CEdit::MoveCaret(UINT key, BOOL extend)
{
    const EditState& edit = m_hWnd->edit;
    const BOOL empty = edit.selStart == edit.selEnd;
    const int anchor = edit.caretAtStart ? edit.selEnd : edit.selStart;
    const int moving = edit.caretAtStart ? edit.selStart : edit.selEnd;
    const CString& text = m_hWnd->text;
    const BOOL lines = (GetStyle() & ES_MULTILINE) != 0;
    const BOOL wholeText = !lines || GetKeyState(VK_CONTROL) < 0;
    int caret = moving;
    int goalColumn = -1;
    switch (key) {
    case VK_LEFT: caret = extend || empty ? StepOverCharacter(text, moving, -1, Kind()) : edit.selStart; break;
    case VK_RIGHT: caret = extend || empty ? StepOverCharacter(text, moving, 1, Kind()) : edit.selEnd; break;
    case VK_HOME: caret = wholeText ? 0 : LineStart(text, moving); break;
    case VK_END: caret = wholeText ? text.GetLength() : LineEnd(text, moving); break;
    case VK_UP:
    case VK_DOWN:
        if (!lines)
            return;
        goalColumn = edit.goalColumn >= 0 ? edit.goalColumn : moving - LineStart(text, moving);
        caret = CaretOnNextLine(text, moving, key == VK_UP ? -1 : 1, goalColumn);
        break;
    default: return;
    }
    caret = std::min(std::max(caret, 0), text.GetLength());
    SetSelection(extend ? anchor : caret, caret);
    m_hWnd->edit.goalColumn = goalColumn;
}

CString CEdit::SelectedText() const
{
    const EditState& edit = m_hWnd->edit;
    return m_hWnd->text.Mid(edit.selStart, edit.selEnd - edit.selStart);
}

void CEdit::TextEdited()
{
    m_hWnd->edit.modified = TRUE;
    NotifyChanged(WC_TEXT | WC_CONTENT);
    TextChanged();
}

void CEdit::TextChanged()
{
    if (m_hWnd->edit.userEditDepth > 0)
        m_hWnd->edit.changeHeld = TRUE;
    else
        NotifyParent(EN_CHANGE);
}
