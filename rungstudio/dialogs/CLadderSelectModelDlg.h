#pragma once
// Select Model of the ladder editor: the user picks the relay model of a
// program, its program capacity (which model type file gives the models)
// and the number of expansion modules.
#include "core/CString.h"
#include "core/Types.h"
#include "gdi/CBitmap.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CStatic.h"

#include <vector>

class CLadderSelectModelDlg : public CDialog {
public:
    enum { IDD = 132 };

    explicit CLadderSelectModelDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // In: the positions shown when the dialog opens; out after IDOK: the
    // positions chosen.
    int m_nModelIndex = 0;
    int m_nCapacityChoice = 0;     // 0: ".typ", 1: "2.typ"
    int m_nExpansionCount = 0;
    // Out: the name of the model last selected.
    CString m_strModelName;
    // 0 keeps the capacity as it is.
    BOOL m_bCapacityEnabled = TRUE;
    CString m_strDescription;

protected:
    void OnSelchangeModel();
    void OnSelchangeExpansion();

private:
    BOOL FillLists();
    void FillChoices();
    void ShowPicture();
    // Whether the user lets a running monitor or simulation of the open
    // program stop; FALSE keeps the dialog open.
    BOOL StopRunModes();

    CComboBox m_cbModel;
    CComboBox m_cbExpansion;
    CComboBox m_cbCapacity;
    CStatic m_stPictureSource;
    CStatic m_stPicture;
    CBitmap m_bmpPicture;
    std::vector<CString> m_strDescriptions;

    DECLARE_MESSAGE_MAP()
};
