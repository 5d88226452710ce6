#pragma once
// Find in the ladder grid: a modeless window that looks for one operand
// name, or for every operand whose remark equals a text. Find Next moves
// the grid cursor to the next match up or down (no wrap); Find All lists
// every match with its line, and a click on a listed match moves the
// cursor there. Closing only hides the window: its fields and list stay.
#include "edits/CMultiSelectListCtrl.h"
#include "view/find/GridSearch.h"

#include "core/CRect.h"
#include "ui/CDialog.h"

#include "rungstudio_find_ids.h"

#include <vector>

class CQM5LADDERView;

// The names the last Find Next looked for.
extern std::vector<CString> g_FindNames;

class CLadderFindDlg : public CDialog {
public:
    enum { IDD = IDD_LADDER_FIND };

    explicit CLadderFindDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter neither searches nor closes.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override;

    void OnModeOperand();
    void OnModeComment();
    void OnFindNext();
    void OnFindAll();
    // A click in the result list (its own coordinates) moves the cursor to
    // the result under it.
    void OnResultClick(UINT nFlags, CPoint point);

    // Normalises the text; 0 valid, 1 not on the program's relay model, 2 invalid.
    int CheckOperandText(CString& text) const;
    // Refuses an empty or invalid operand text with a message.
    BOOL ValidateOperand();
    // One Find Next from the grid cursor over g_FindNames.
    BOOL SearchFromCursor();

    CQM5LADDERView* m_pView = nullptr;
    CMultiSelectListCtrl m_ResultList;
    int m_nMode = 0;        // 0 by operand, 1 by remark
    int m_nDirection = 1;   // 0 towards the top, 1 towards the bottom
    CString m_strOperand;
    CString m_strComment;
    // The grid place of each row of the result list.
    std::vector<GridCellPlace> m_Results;

protected:
    void OnResultListClick(NMHDR* pNotify, LRESULT* pResult);

private:
    // The names searched for the fields in force.
    std::vector<CString> SearchedNames() const;
    void ShowNothingFound();
    void PutCursorAt(const GridCellPlace& place);
    void SetUpResultList();

    // The window's full size, taken when it opened; Find All restores it.
    CRect m_rcFull;

    DECLARE_MESSAGE_MAP()
};
