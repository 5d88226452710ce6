#pragma once
// The operand list window: every operand of one category with its comment,
// a mark for the operands the program uses and, while the program runs or
// the relay is monitored, each operand's state. Comments are typed into the
// list and kept in the program's comment store; three radio buttons choose
// how the grid labels its cells. The view owns the window, shows and hides
// it, and hands it the document, itself and its comment store before every
// show.
#include "dialogs/operands/OperandCategories.h"
#include "edits/CLadderEditableListCtrl.h"

#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_tools_ids.h"

#include <memory>

class CElemNote;
class CListNumberEdit;
class CQM5LADDERDoc;
class CQM5LADDERView;

class COperandListDlg : public CDialog {
public:
    enum { IDD = IDD_OPERAND_LIST };
    // The refresh of the used marks and the states.
    static constexpr UINT_PTR kRefreshTimerId = 0;
    static constexpr UINT kRefreshMilliseconds = 500;
    // The longest comment the list takes.
    static constexpr int kCommentLimit = 12;

    explicit COperandListDlg(CWnd* pParent = nullptr);
    ~COperandListDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;

    // Fills the category choice, the columns, the label choice and the rows
    // of m_nCategory, and starts the refresh.
    void Fill();
    // Refills the rows for one category; a code of no category does nothing.
    void FillCategory(int code);
    // Writes the comments of the list into the comment store: trimmed, an
    // empty one removes the operand's comment.
    void SaveComments();
    // Hides the window; typed comments reach the store first.
    void HideKeepingComments();

    void OnSelChangeCategory();
    void OnApply();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    void OnOK() override;
    void OnCancel() override;

    CQM5LADDERDoc* m_pDoc = nullptr;
    CQM5LADDERView* m_pView = nullptr;
    CListNumberEdit* m_pInPlaceEdit = nullptr;
    int m_bHasL = 0;
    int m_bHasP = 0;
    int m_nEditRow = -1;
    CElemNote* m_pNotes = nullptr;
    int m_nCategory = 1;
    CLadderEditableListCtrl m_List;
    CComboBox m_Combo;
    int m_nCategoryIndex = -1;

private:
    bool IsListed(const OperandCategory& category) const;
    void FillCombo();
    void FillColumns();
    void FillLabelChoice();
    void PutComments(const OperandCategory& category);
    void PutUsedMarks(const OperandCategory& category);
    void PutStates(const OperandCategory& category);
    // The code of the category choice's selection.
    int SelectedCategoryCode();
    // An open comment editor puts its text into its cell and closes.
    void CloseCommentEditor();
    ProgramCells Cells() const;

    // The store in use until the view hands over its own.
    std::unique_ptr<CElemNote> m_pOwnNotes;

    DECLARE_MESSAGE_MAP()
};
