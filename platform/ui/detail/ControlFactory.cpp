/*
 * Maps a window class name to a new control object through a chain of comparisons, and hands
 * ownership to the caller. The objects are only constructed here; no window is created or
 * attached. A class added to the layer needs its line here, or its template controls become plain
 * CWnd objects.
 */
#include "ui/detail/ControlFactory.h"
#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"
#include "ui/controls/CIPAddressCtrl.h"
#include "ui/controls/CListBox.h"
#include "ui/controls/CListCtrl.h"
#include "ui/controls/CMSFlexGrid.h"
#include "ui/controls/CProgressCtrl.h"
#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"
#include "ui/controls/CStatic.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/controls/CTreeCtrl.h"

std::unique_ptr<CWnd> MakeControlObject(const CString& className)
{
    // Names are compared in upper case with no folding here, so they must match the spelling the
    // controls' Create methods use, such as SYSTABCONTROL32.
    if (className == "BUTTON") return std::make_unique<CButton>();
    if (className == "EDIT") return std::make_unique<CEdit>();
    if (className == CIPAddressCtrl::CLASS_NAME) return std::make_unique<CIPAddressCtrl>();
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
    if (className == CMSFlexGrid::CLASS_NAME) return std::make_unique<CMSFlexGrid>();
    // An unknown class still gets an object, so callers need no null test.
    return std::make_unique<CWnd>();
}
