#pragma once
// The print options: what is printed (title block, operand comments,
// comment lines, the parameter listing, the HMI screens), the range of
// display lines and the paper; Print and Preview store the choices into
// the view, Cancel stores nothing.
#include "edits/CMaskedEdit.h"
#include "ui/CDialog.h"

class CQM5LADDERView;

class CPrintOptionsDlg : public CDialog {
public:
    enum { IDD = 220 };
    // How the dialog was closed.
    enum Result { kNotClosed = 0, kPrint = 1, kCancel = 2, kPreview = 3 };

    // Made without a parent: the main window owns it. The choices go to
    // `view` when the user prints or previews.
    explicit CPrintOptionsDlg(CQM5LADDERView* view);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnPreview();

    int m_bTitleBlock = 1;
    int m_bOperandComments = 1;
    int m_bCommentLines = 1;
    int m_bParameters = 1;
    int m_bHmiScreens = 1;
    int m_bSpareOption = 1;
    int m_nFirstLine = 0;
    int m_nLastLine = 0;
    int m_nPaperIndex = -1;  // 0 Letter, 1 A4, 2 A3
    int m_nResult = kNotClosed;

private:
    // Takes the controls' values and stores them into the view.
    void StoreIntoView();

    CQM5LADDERView* m_pView;
    CMaskedEdit m_editFirstLine;
    CMaskedEdit m_editLastLine;

    DECLARE_MESSAGE_MAP()
};
