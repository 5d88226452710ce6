// Where the add/subtract and multiply/divide pages differ: their template,
// the constant a kind list's constant entry gives, list 1229 and where their
// live values come from.
#include "dialogs/element/pages/CAddSubPageDlg.h"
#include "dialogs/element/pages/CMulDivPageDlg.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

namespace {

const int kElements = 31;

} // namespace

CAddSubPageDlg::CAddSubPageDlg() : CArithmeticPageDlg(IDD, kKindAddSub, 0, CMarkerEntryField::ListChoice::WritesNothing)
{
}

ArithmeticLive CAddSubPageDlg::LiveValues(int index) const
{
    if (!m_pView || index < 0 || index >= kElements)
        return {};
    const SAddSubState& state = m_pView->m_AddSubState[index];
    return {state.nResult, {state.nValue1, state.nValue2, state.nValue3}};
}

CMulDivPageDlg::CMulDivPageDlg() : CArithmeticPageDlg(IDD, kKindMulDiv, 1, CMarkerEntryField::ListChoice::Writes)
{
}

ArithmeticLive CMulDivPageDlg::LiveValues(int index) const
{
    if (!m_pView || index < 0 || index >= kElements)
        return {};
    const SMulDivState& state = m_pView->m_MulDivState[index];
    return {state.nResult, {state.nValue1, state.nValue2, state.nDivisor}};
}
