#pragma once
// An input contact field on its page: a contact list (entry 0 "Low", then
// the contact kinds of ContactLetters.h) and a number edit, over two record
// bytes: the contact letter and its number, "Lo" for no contact.
#include "dialogs/element/fields/CPageField.h"

#include "core/CString.h"

class CFieldHost;

class CInputContactField : public CPageField {
public:
    CInputContactField(CFieldHost& host, int listId, int editId);

    // Where the letter and the number lie in the record on view.
    void Place(BYTE* letter, BYTE* number);
    // Fills the list: "Low", then one entry per contact kind of the
    // program's capacity.
    void FillList();
    // Shows the bytes: the list on the letter's entry; the number edit
    // enabled with "%.2X" of the number, or disabled and empty on "Low".
    void Show();

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;

    // A new entry writes "Lo" (entry 0) or its letter with number 1.
    void OnSelchangeContact();
    void OnChangeContactNumber();

    const int m_nListId;
    const int m_nEditId;
    int m_nContact = 0;
    CString m_strNumber;

protected:
    // The check of a typed number; by default that of a marker number with
    // the list as its list.
    virtual BOOL CheckNumber(CString& text, int caret);
    // Writes a number taken by the check; a field on "Lo" keeps it.
    virtual void WriteNumber(int number);

    BYTE Letter() const { return m_pLetter ? *m_pLetter : BYTE(0); }
    void SetNumber(int number);

    CFieldHost& m_host;

private:
    BYTE* m_pLetter = nullptr;
    BYTE* m_pNumber = nullptr;
};
