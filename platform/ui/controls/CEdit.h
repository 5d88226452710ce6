#pragma once
// A single-line (or multi-line) text entry. Keys and characters reach the
// control object as WM_KEYDOWN and WM_CHAR, so a derived edit can filter or
// rewrite them before the default processing (DefWindowProc) edits the text.
// Caret keys with Shift extend the selection and Ctrl+A selects the whole
// text. Ctrl+X, Ctrl+C and Ctrl+V, and Shift+Delete, Ctrl+Insert and
// Shift+Insert likewise, cut, copy and paste; a password field (ES_PASSWORD)
// gives its text to no one: copy and cut do nothing there, and a paste goes
// in as anywhere. The member functions send the control's messages
// (EM_SETSEL, EM_REPLACESEL, WM_PASTE...), so a derived edit sees those too.
//
// A text put in past the edit's limit is cut to fit, and the parent hears
// EN_MAXTEXT.
//
// One key, character or clipboard edit tells the parent of a change once,
// when it has been handled whole (and only when the text then differs from
// before): a derived edit may reach its text in several steps, and no step
// between is a text the user typed.
#include "ui/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selection: characters start..end-1; start == end is the caret.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(int(nMax)); }
    UINT GetLimitText() const;
    // The widest text the edit is made to hold (every value of its form);
    // a dialog fitted to its texts gives the edit room for it whole. It may
    // be given before the edit has its window, and a new one after the
    // dialog was fitted fits the dialog again.
    void SetWidestText(const CString& text);
    // What a dialog makes room for: the form given, else, for a field of
    // digits only, as many digits as its limit lets in. Empty for a free
    // text, limited or not, which keeps the room its template gave it and
    // scrolls: neither the values an edit shows nor its cap size it.
    static CString FormTextOf(HWND hWnd);
    // The room of a free text of at most `nChars` characters.
    static CString TextOfLength(int nChars);
    // The character set the edit's text is in (ProgramText.h): a program's
    // text unless the edit takes the text of the user's system. A double-byte
    // character of the system's code is one character to every key, caret
    // and selection; typed, it comes as WM_IME_CHAR.
    void SetTextKind(TextKind kind);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void Copy();
    void Cut();
    void Paste();
    void Clear();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PreSubclassWindow() override;

private:
    BOOL IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    BOOL IsPassword() const { return (GetStyle() & ES_PASSWORD) != 0; }
    TextKind Kind() const { return m_hWnd->edit.textKind; }
    BOOL TakesLineBreaks() const;
    CString PastedText(const CString& clipboard) const;
    BOOL KeepsKey(const MSG* msg) const;
    void SetSelection(int start, int end);
    void ReplaceSelection(const CString& text);
    void TypeCharacter(UINT ch);
    void TypeDoubleByteCharacter(UINT ch);
    void DeleteForward();
    void MoveCaret(UINT key, BOOL extend);
    CString SelectedText() const;
    void TextEdited();
    // EN_CHANGE now, or when the user's edit being handled ends.
    void TextChanged();
    // The dialog fits its controls again to the edit's new form.
    void FormChanged();
    void GiveWindowItsForm();

    CString m_strWidestText;
};
