#include "ui/ControlFactory.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CEdit.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"
#include "ui/CProgressCtrl.h"
#include "ui/CScrollBar.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CTabCtrl.h"
#include "ui/CTreeCtrl.h"

std::unique_ptr<CWnd> MakeControlObject(const CString& className)
{
    if (className == "BUTTON") return std::make_unique<CButton>();
    if (className == "EDIT") return std::make_unique<CEdit>();
    if (className == "STATIC") return std::make_unique<CStatic>();
    if (className == "LISTBOX") return std::make_unique<CListBox>();
    if (className == "COMBOBOX") return std::make_unique<CComboBox>();
    if (className == "SCROLLBAR") return std::make_unique<CScrollBar>();
    if (className == "MSCTLS_TRACKBAR32") return std::make_unique<CSliderCtrl>();
    if (className == "MSCTLS_UPDOWN32") return std::make_unique<CSpinButtonCtrl>();
    if (className == "MSCTLS_PROGRESS32") return std::make_unique<CProgressCtrl>();
    if (className == "SYSLISTVIEW32") return std::make_unique<CListCtrl>();
    if (className == "SYSTREEVIEW32") return std::make_unique<CTreeCtrl>();
    if (className == "SYSTABCONTROL32") return std::make_unique<CTabCtrl>();
    return std::make_unique<CWnd>();
}
