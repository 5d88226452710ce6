#pragma once
// An input rule of a validating edit: it decides what a typed key does and
// what the valid form of a text is. The rule belongs to its edit and works
// on that edit's text and selection directly.
#include "core/CString.h"
#include "ui/WinDefs.h"

class CValidatingEdit;

class CEditRule {
public:
    explicit CEditRule(CValidatingEdit* pEdit) : m_pEdit(pEdit) {}
    virtual ~CEditRule() = default;
    CEditRule(const CEditRule&) = delete;
    CEditRule& operator=(const CEditRule&) = delete;

    virtual CString GetValidText() = 0;
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    // Base: the edit processes the key as usual.
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Base: the owning edit's paste, which cuts the result back to its valid form.
    virtual LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    // The edit's default processing of the message being handled.
    virtual void CallDefault();
    // The widest text the rule lets its edit hold, which a dialog makes room
    // for; base: none, a free text.
    virtual CString WidestText() const;

    void Redisplay();
    BOOL EditAcceptsChar(UINT nChar);

protected:
    // Shared steps of the rules, on the owning edit.
    CString EditText() const;
    void GetEditSel(int& nStart, int& nEnd) const;
    void SetEditSel(int nStart, int nEnd);
    // Selects the one character at `nPos`, scrolls the caret into view and
    // replaces the selection with the character (undoable).
    void OverwriteAt(int nPos, UINT nChar);
    // The character typed at `nStart` of a text `nLength` long, when the edit
    // takes it: appended at the end, else written over the one there.
    void TypeOverAt(UINT nChar, int nStart, int nLength);
    void ReplaceEditSel(const CString& text);
    void ScrollCaret();
    // A key press or a typed character sent to the edit, so its own rule
    // handles it as if the user had pressed it.
    void SendKey(UINT nVirtualKey);
    void SendChar(UINT nChar);
    // Delete carried out only when it removes characters from the end of the
    // text, which keeps the text aligned with a mask.
    void DeleteAtEndOnly();
    static BOOL IsPrintable(UINT nChar);
    static BOOL IsDecimalDigit(UINT nChar);

    CValidatingEdit* m_pEdit;
};
