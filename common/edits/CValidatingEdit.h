#pragma once
// An edit control that keeps its text in a valid form: it can bring its text
// into that form and show it again, and cuts pasted or set text back to it.
// It also paints its background and text in colours its owner gives it.
//
// The valid form comes from GetValidText; the edits that embed an input rule
// answer it with their rule. Each concrete edit lists in its own message map
// which of the handlers below it uses.
#include "gdi/CBrush.h"
#include "ui/controls/CEdit.h"

class CValidatingEdit : public CEdit {
    DECLARE_DYNAMIC(CValidatingEdit)
public:
    CBrush m_brBackground;     // holds no brush until the owner or GetBackgroundColor makes one
    COLORREF m_crText = 0;     // 0: the text colour is left as the system sets it
    DWORD m_dwColorFlags = 0;  // bit 0: colour the control even without a brush

    // Re-shows the text in its valid form.
    virtual void Redisplay();
    // The valid form of the current window text; the base keeps it as it is.
    virtual CString GetValidText();
    // A last veto over a typed character; every rule asks it first.
    virtual BOOL AcceptChar(UINT nChar);

    CString GetText() const;
    void SetText(const CString& text);
    // The colour of the background brush, made from the control's current
    // background colour on first use.
    COLORREF GetBackgroundColor();

    // Colouring: WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC come back to the
    // control with the drawing context (CDC*) in wParam; the answer is the
    // background brush (CBrush*).
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Handlers the concrete edits map.
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnClear(WPARAM wParam, LPARAM lParam);

private:
    BOOL HasSelection() const;
    void PressDelete();
};
