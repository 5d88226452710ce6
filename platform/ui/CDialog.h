#pragma once
// A dialog built from a dialog template of the resource library: the
// dialog window and one control per template item, by id, class, style,
// text and rectangle (dialog units converted with the backend's dialog base
// units). DoModal runs it through the backend and returns the value given
// to EndDialog (-1 when the template is missing); Create makes it modeless.
//
// Headless tests drive a modal dialog from a handler installed on the
// headless backend: the handler sees the dialog object after OnInitDialog,
// sets controls by id and presses buttons (BM_CLICK) or calls EndDialog.
#include "core/ResDialogTemplate.h"
#include "ui/CWnd.h"

class CDataExchange;
struct DialogFit;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // A modeless dialog; FALSE when the template is missing.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    // Runs DoDataExchange; FALSE when a check failed (its message was shown).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Dialog units to pixels.
    void MapDialogRect(LPRECT lpRect) const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    CWnd* GetDefaultButton() const;
    // The push button of this dialog (or of a page it holds) that has the
    // focus; nullptr when the focus is elsewhere.
    CWnd* GetFocusedPushButton() const;

    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    // TRUE until EndDialog was called on the running modal dialog.
    BOOL ContinueModal() const { return m_bModal && !m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

    // A text one of its controls was given once the dialog's texts were
    // fitted is fitted too, where it needs more room than its control has.
    void OnChildTextSet(CWnd& control) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp = 0;

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    void PressButtonForEnter();
    void SelectTextOfFocusedField();
    void ShowingAgain(BOOL shown);
    void ActivatedAgain(UINT state);
    void GiveFocusAsOpened();
    BOOL CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd);
    BOOL CreateDialogWindow(const ResDialogTemplate& dialogTemplate, CWnd* pParentWnd);
    CWnd* OwnerWhenNoneGiven(DWORD style) const;
    void CreateControls(const ResDialogTemplate& dialogTemplate);
    void RecordFit(const DialogFit& fit);
    void HoldGrownControls();

    CSize m_baseUnits{6, 13};
    std::unique_ptr<CFont> m_pFont;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
    // Where the dialog's opening left the focus, whether it was hidden since
    // it opened, and whether it was activated since it was last shown.
    HWND m_hWndOpeningFocus = nullptr;
    BOOL m_bOpened = FALSE;
    BOOL m_bHiddenSinceOpening = FALSE;
    BOOL m_bActivatedSinceShown = FALSE;
    // What the fit of its texts asked of the dialog: how far its shown
    // controls reached in the template and after the fit, and the margin
    // the template kept beyond them.
    BOOL m_bFitRecorded = FALSE;
    BOOL m_bTextsFitted = FALSE;
    CSize m_fitTemplateReach;
    CSize m_fitReach;
    CSize m_fitMargin;

    DECLARE_MESSAGE_MAP()
};
