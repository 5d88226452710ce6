#pragma once
// An edit of a block dialog whose text is checked on every change: a text
// the check refuses is replaced at once by the last accepted one, without a
// message. The dialog routes the edit's EN_CHANGE to OnChange.
#include "core/CString.h"

class CWnd;
class CEdit;

class CCheckedEntry {
public:
    explicit CCheckedEntry(int nIDC) : m_nIDC(nIDC) {}
    virtual ~CCheckedEntry() = default;
    CCheckedEntry(const CCheckedEntry&) = delete;
    CCheckedEntry& operator=(const CCheckedEntry&) = delete;

    // Checks the edit's new text; `pDialog` is the dialog holding the edit.
    void OnChange(CWnd* pDialog);
    // The text last accepted.
    const CString& GetText() const { return m_strAccepted; }
    // Takes a text as accepted without checking it: a value the block
    // already holds is shown as it is, whatever the check would say.
    void Seed(const CString& text) { m_strAccepted = text; }
    int GetID() const { return m_nIDC; }
    // Gives the edit room for the widest text the entry takes, whatever text
    // it shows: from the dialog's OnInitDialog, before the dialog is fitted.
    void GiveRoom(CWnd* pDialog) const;

protected:
    // The widest text the entry takes; empty where another owner of the
    // edit (a masked edit) gives its form.
    virtual CString WidestText() const = 0;
    // The form the text is kept in (for example upper case); the base keeps
    // it as typed.
    virtual CString Normalise(const CString& text) const { return text; }
    virtual bool IsAcceptable(const CString& text) const = 0;
    // Where the caret goes when a refused text is put back: the whole text
    // selected, or from the caret to the end.
    virtual bool SelectAllOnRefusal() const = 0;

private:
    CEdit* FindEdit(CWnd* pDialog) const;
    // Sets the text without checking it again.
    void PutText(CEdit* pEdit, const CString& text);

    int m_nIDC;
    CString m_strAccepted;
    bool m_bPutting = false;
};
