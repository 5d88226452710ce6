#pragma once
// Replace in the ladder grid: a modeless window that renames one operand
// (old) to another (new) in the cells. Replace finds the next occurrence
// from the grid cursor, asks, and renames it; Replace All asks once and
// renames every occurrence as one undo step. A cell that cannot take the
// new name is asked about, and a second coil of one element is refused.
#include "ui/CDialog.h"

#include "rungstudio_find_ids.h"

class CQM5LADDERDoc;
class CQM5LADDERView;
enum class ReplaceOutcome;

class CLadderReplaceDlg : public CDialog {
public:
    enum { IDD = IDD_LADDER_REPLACE };

    explicit CLadderReplaceDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Replace.
    void OnOK() override;
    void OnReplaceAll();
    // Hides the window; the fields keep their texts.
    void OnCancel() override;

    // Normalises the name; 0 valid, 1 not on the program's relay model, 2 invalid.
    int CheckReplaceName(CString& name) const;
    // Puts the grid cursor on the next occurrence of the name.
    BOOL FindOccurrence(CString name);
    // Moves the grid cursor n columns in reading order.
    void StepCursor(int n);

    CQM5LADDERView* m_pView = nullptr;
    CQM5LADDERDoc* m_pDoc = nullptr;
    CString m_strOld;
    CString m_strNew;
    int m_nDirection = 1;   // 0 up, 1 down, 2 the whole program
    int m_nFoundPos = -1;   // text index of the occurrence found last

private:
    // The two names prepared and checked; FALSE after a refusal.
    BOOL PrepareNames(CString& oldName, CString& newName, int blanks);
    // Applies the new name at the occurrence found. FALSE ends a Replace
    // All: a refusal cancelled or a duplicate coil.
    BOOL ReplaceFound(const CString& oldName, const CString& newName, BOOL& written);
    // Moves the cursor past the occurrence in the search direction.
    void StepPastOccurrence();
    BOOL AskRefusal(const CString& oldName, const CString& newName);
    void ShowDuplicate(const CString& oldName, const CString& newName);
    void FinishEdit();

    DECLARE_MESSAGE_MAP()
};
