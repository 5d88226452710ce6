// The plain coil pages: what sets them apart is their kind, their template
// and the numbers their list offers.
#include "dialogs/element/pages/CMCoilPageDlg.h"
#include "dialogs/element/pages/CNCoilPageDlg.h"
#include "dialogs/element/pages/CQCoilPageDlg.h"
#include "dialogs/element/pages/CYCoilPageDlg.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CComboBox.h"

namespace {

const int kMarkerCount = 0x3F;
const int kCompactMarkerCount = 0x0F;

} // namespace

CQCoilPageDlg::CQCoilPageDlg() : CCoilPageDlg(IDD, kKindOutput)
{
}

void CQCoilPageDlg::LoadElement(int index)
{
    // The base loads the coil first, then the focus moves; a page without a number list simply
    // leaves the focus where it was.
    CCoilPageDlg::LoadElement(index);
    if (CComboBox* list = NumberList())
        list->SetFocus();
}

CYCoilPageDlg::CYCoilPageDlg() : CCoilPageDlg(IDD, kKindExtOutput)
{
}

CMarkerPageDlg::CMarkerPageDlg(UINT nIDTemplate, int kind) : CCoilPageDlg(nIDTemplate, kind)
{
}

int CMarkerPageDlg::NumberCount() const
{
    // Worked out at each call from the series, so a compact program is offered 15 markers (0x0F)
    // and the others 63 (0x3F).
    return IsCompact() ? kCompactMarkerCount : kMarkerCount;
}

BOOL CMarkerPageDlg::OnInitDialog()
{
    // The base call must come first: the page's controls exist only once the dialog is
    // initialised.
    const BOOL result = CCoilPageDlg::OnInitDialog();
    ShowNumberRange(NumberCount());
    return result;
}

CMCoilPageDlg::CMCoilPageDlg() : CMarkerPageDlg(IDD, kKindMarker)
{
}

CNCoilPageDlg::CNCoilPageDlg() : CMarkerPageDlg(IDD, kKindMarker2)
{
}
