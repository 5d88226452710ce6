#pragma once
// Select Model: the user picks the relay model a program targets and its
// model family (which model type file holds the counts, and how many
// function blocks a program may hold). Opened from New, it offers every
// model of the family; opened by the view's Select Model command, only the
// models that can hold the diagram (m_fitModelList), with the records the
// command hands over.
#include "models/CModelType.h"

#include "core/CString.h"
#include "core/Types.h"
#include "gdi/CBitmap.h"
#include "ui/controls/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/controls/CStatic.h"

#include <deque>
#include <vector>

class CSelectModelDlg : public CDialog {
public:
    enum { IDD = 153 };

    explicit CSelectModelDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the chosen model and sets the block limit of the family.
    void OnOK() override;
    // Restarts the run timers of g_pView that its opener stopped.
    void OnCancel() override;

    CComboBox m_cbModel;
    CStatic m_stPictureSmall;   // shown on screens of at most 96 dpi
    CStatic m_stPictureLarge;   // shown on larger screens
    CString m_strDescription;
    int m_nFamily;              // 0 or 1
    std::vector<CModelType> m_pModelTypes;   // the dialog's model records
    std::vector<CString> m_strDescriptions;
    CModelType* m_pSelected;    // the chosen record after OK
    int m_nSelected;            // the chosen model's index
    int m_nModelCount;
    std::deque<int> m_fitModelList;
    BOOL m_bFromCommand;
    BYTE m_bFamilyAllowed;      // 0 disables the family box

protected:
    void OnSelchangeModel();
    void OnSelchangeFamily();

private:
    // The model index of the list position (through m_fitModelList when
    // opened by the command); -1 for none.
    int ModelIndexOf(int position) const;
    // Fills the list with the names of the offered models.
    void FillModelList();
    void SelectInitialModel();
    void ShowPicture();

    CComboBox m_cbFamily;
    CStatic m_stPicture;
    CBitmap m_bmpSmall;
    CBitmap m_bmpLarge;

    DECLARE_MESSAGE_MAP()
};
