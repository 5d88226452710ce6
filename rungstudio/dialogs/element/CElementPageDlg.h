#pragma once
// The base of every page of the element dialog: one element kind's page,
// laid inside the dialog's tab area. It shows one element at a time (its
// number in list 1013), edits a working copy of the kind's parameter block
// beside the copy as handed over, keeps the element's symbol name (shown as
// the tip of button 1319, edited in the symbol name dialog) and leaves the
// editing controls disabled while the program runs. Enter on a page runs the
// element dialog's OK and Escape closes the dialog, so a page never ends on
// its own. Two hexadecimal keys typed in a row into list 1013 choose a
// number. Fields of several controls (operands, contacts, markers) register
// with the page, which hands them their controls' notices and messages.
#include "dialogs/element/fields/CFieldHost.h"

#include "operands/OperandNumberText.h"
#include "ui/CDialog.h"
#include "ui/controls/CToolTipCtrl.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CComboBox;
class CQM5LADDERView;

class CPageField;

class CElementPageDlg : public CDialog, public CFieldHost {
public:
    // A page of `kind` from its template; `blockBytes` is the size of the
    // kind's parameter block (0: the kind has none).
    CElementPageDlg(UINT nIDTemplate, int kind, int blockBytes);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    // Shows element index + 1.
    virtual void LoadElement(int index) = 0;
    // The number list's choice: the page shows the chosen element.
    virtual void OnSelchangeNumber();
    // The control that holds the element's number; OK's refusals focus it.
    virtual int NumberControlId() const;
    // The control the page's user starts in when the dialog shows the page.
    virtual int InitialFocusId() const { return NumberControlId(); }
    // The counter page's counting mode; the element dialog checks the
    // high-speed modes at OK. Other pages have none.
    virtual int CounterMode() const { return 0; }
    // The page's own check of its entries at OK (FALSE refuses the OK).
    virtual BOOL ValidateEntries() { return TRUE; }

    void OnSymbolName();

    // The fields' host: the page, LoadElement of the element on view.
    CDialog& FieldDialog() override { return *this; }
    void ReloadFields() override;
    bool IsCompactProgram() const override { return IsCompact(); }
    bool IsProgramRunning() const override { return IsViewRunning(); }

    const int m_nKind;
    int m_nIndex = -1;
    CString m_strComment;
    CToolTipCtrl m_ToolTip;
    int m_nTypeAheadKey = 0;
    int m_nCoilMode = 0;
    std::vector<BYTE> m_Block;
    std::vector<BYTE> m_BlockSaved;
    // The program's view, handed over by the element dialog before the page
    // window exists.
    CQM5LADDERView* m_pView = nullptr;

protected:
    // Whether the view simulates or monitors: the page then only shows.
    BOOL IsViewRunning() const;
    // Disables the controls while the view runs.
    void DisableWhileRunning(std::initializer_list<int> ids);
    // Whether the program is of compact capacity (the older series).
    bool IsCompact() const;
    // The number typed into edit `editId` of an operand whose kind is the
    // selection of list `kindListId` (the checks of OperandNumberText.h, with
    // the edit's caret).
    BOOL ValidateOperandNumberText(CString& text, int kindListId, int editId,
                                   OperandNumberRange range = OperandNumberRange::ByCapacity) const;
    BOOL ValidateMarkerNumberText(CString& text, int listId, int editId) const;
    // The caret of an edit (the start of its selection); 0 without the edit.
    int CaretOf(int editId) const;
    // The selection of a list; -1 without the list.
    int SelectionOf(int listId) const;
    // Whether the resource library's edition word is `word`.
    static bool IsEdition(const char* word);
    // Static `id` gets string `stringId`, unless the edition is the one
    // whose templates carry their own notes.
    void ShowEditionNote(int id, UINT stringId);
    // Selects the element in list 1013 and takes its symbol name.
    void ShowNumberAndName(int index);
    CComboBox* NumberList() const;
    // The note beside the number list: numbers 01 to last.
    void ShowNumberRange(int last);
    // The number list holds 01 to last, and its note says so.
    void FillElementNumbers(int last);
    // The element dialog the page lies in.
    CWnd* ElementDialog() const { return GetParent(); }
    // A field of the page, from its constructor.
    void AddField(CPageField& field);
    // Two hexadecimal keys typed in a row into `list` (while it has the
    // focus) choose its entry, then `chosen` runs as if the user had picked
    // it; TRUE when the key was taken.
    BOOL TypeListKey(MSG* pMsg, CComboBox* list, const std::function<void()>& chosen);

private:
    void RelayToolTip(MSG* pMsg);
    BOOL RouteFieldMessage(UINT message);

    std::vector<CPageField*> m_fields;

    DECLARE_MESSAGE_MAP()
};

// The page's OK: Enter reaches the element dialog instead.
void NoOpHandler();
