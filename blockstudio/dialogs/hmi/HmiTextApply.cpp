// The HMI/Text editor's OK and its close question: the screens, display
// modes and user glyphs go back into the program only after every
// short-text screen passed its check.
#include "dialogs/hmi/CHmiTextDlg.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "hmi/CHmiScreenReader.h"
#include "view/CTamblePCView.h"

#include "dialogs/CQueryDlg.h"

#include <algorithm>
#include <cstring>

#include "fbd_hmi_dialog_ids.h"

namespace {

// Rows 1 to 3 of a short-text screen hold characters the relay's short
// text page can show, or value fields.
bool ShortTextRowsValid(const HmiScreenRecord& record)
{
    for (int c = HmiScreenRecord::kColumns; c < HmiScreenRecord::kCells; ++c) {
        const BYTE text = record.m_achText[c];
        const bool shown = text >= 32 && text <= 122;
        const bool field = text == CHmiScreenReader::kParameterRow || text == CHmiScreenReader::kCurrentRow
                           || text == CHmiScreenReader::kInlineField;
        if (!shown && !field)
            return false;
    }
    return true;
}

} // namespace

int CHmiTextDlg::FindBadShortTextScreen() const
{
    for (size_t k = 0; k < m_Screens.size(); ++k) {
        const HmiScreenRecord& record = m_Screens[k];
        if (record.m_achText[0] == CHmiScreenReader::kShortText && !ShortTextRowsValid(record))
            return int(k);
    }
    return -1;
}

void CHmiTextDlg::OnOK()
{
    UpdateData(TRUE);
    const int bad = FindBadShortTextScreen();
    if (bad >= 0) {
        m_ScreenCombo.SetCurSel(bad);
        m_nScreen = bad;
        UpdateData(FALSE);
        RepaintLcd();
        CString name;
        m_ScreenCombo.GetLBText(bad, name);
        CString pattern;
        pattern.LoadString(IDS_HMI_SHORT_TEXT_BAD);
        CString message;
        message.Format(pattern, static_cast<const char*>(name));
        MessageBox(message, nullptr, MB_OK);
        return;
    }
    WriteBack();
    // The message the panel shows takes the edited screen.
    if (m_pView && m_pView->Panel().m_Panel.DisplayMode() == 1 && m_pView->Panel().m_Panel.HmiDisplay())
        m_pView->Panel().RenderHmiScreen(m_pView->Panel().m_Panel.HmiMessageNumber());
    CDialog::OnOK();
}

void CHmiTextDlg::WriteBack()
{
    if (!m_pView)
        return;
    for (size_t k = 0; k < m_HmiItems.size(); ++k) {
        auto* hmi = static_cast<CHMI*>(m_pView->m_Items.m_items[size_t(m_HmiItems[k])]);
        const HmiScreenRecord& record = m_Screens[k];
        std::copy(std::begin(record.m_achText), std::end(record.m_achText), hmi->m_chText);
        std::copy(std::begin(record.m_anGlyph), std::end(record.m_anGlyph), hmi->m_nGlyph);
        hmi->m_nShowFlag = record.m_nDisplayMode;
    }
    std::memcpy(m_pView->m_CharPoints, m_abUserGlyph, kUserGlyphBytes);
}

CHmiTextDlg::CloseAnswer CHmiTextDlg::AskToApply()
{
    const bool hasHmi = m_pView && std::any_of(m_pView->m_Items.m_items.begin(), m_pView->m_Items.m_items.end(),
                                               [](const CItemBase* item) { return item->m_nType == BlockType::Hmi; });
    if (!m_bModified || !hasHmi)
        return kDiscard;
    CQueryDlg question(this);
    question.m_strText.LoadString(IDS_HMI_CHANGED);
    question.DoModal();
    if (question.m_nResult == CQueryDlg::RESULT_CANCEL)
        return kStay;
    if (question.m_nResult == CQueryDlg::RESULT_NO)
        return kDiscard;
    OnOK();
    // A short-text screen that OK refused is on show with its message; the
    // edits stay for the user to mend rather than being thrown away.
    return ContinueModal() ? kRefused : kApplied;
}

void CHmiTextDlg::OnClose()
{
    const CloseAnswer answer = AskToApply();
    if ((answer == kDiscard || answer == kApplied) && ContinueModal())
        OnCancel();
}
