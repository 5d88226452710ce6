// The analog output command: the dialog edits copies of the analog output
// block and of data registers D0 to D3 (the modes) and D4 to D7 (the 12-bit
// values); OK writes them back as one step of the undo history.
#include "view/CQM5LADDERView.h"

#include "dialogs/analog/CAnalogOutputDlg.h"

#include <cstring>

namespace {

const int kFirstModeRegister = 0xD0;
const int kFirstValueRegister = 0xD4;

} // namespace

void CQM5LADDERView::OnAnalogOutput()
{
    CAnalogOutputDlg dialog;
    static_assert(decltype(m_AnalogOutTable)::kByteCount + 1 <= CAnalogOutputDlg::kBlockBytes);
    std::memcpy(dialog.m_AnalogOut + 1, m_AnalogOutTable.Bytes(), size_t(m_AnalogOutTable.kByteCount));
    for (int output = 0; output < CAnalogOutputDlg::kOutputs; ++output) {
        dialog.m_nMode[output] = m_DRValues[kFirstModeRegister - 1 + output][0];
        dialog.m_nValue[output] = m_DRValues[kFirstValueRegister - 1 + output][0];
    }
    if (dialog.DoModal() != IDOK)
        return;
    std::memcpy(m_AnalogOutTable.Bytes(), dialog.m_AnalogOut + 1, size_t(m_AnalogOutTable.kByteCount));
    for (int output = 0; output < CAnalogOutputDlg::kOutputs; ++output) {
        m_DRValues[kFirstModeRegister - 1 + output][0] = dialog.m_nMode[output];
        m_DRValues[kFirstValueRegister - 1 + output][0] = dialog.m_nValue[output];
    }
    PushUndoSnapshot();
    MarkDocumentModified();
}
