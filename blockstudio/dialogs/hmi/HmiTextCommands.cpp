// The HMI/Text editor's screen choice, palette choice, Exit, and the two
// dialogs it opens: the user glyphs and the short text.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "dialogs/hmi/CLcdTextDlg.h"
#include "dialogs/hmi/CShortTextDlg.h"
#include "dialogs/analog/CSetAnalogDlg.h"
#include "app/AppGlobals.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"

#include "fbd_app_ids.h"
#include "fbd_hmi_dialog_ids.h"

#include <algorithm>
#include <cstring>

namespace {
const int kShortTextScreens = 20;   // only the first screens can show a short text
} // namespace

const LcdTextDlgIds CHmiTextDlg::kUserGlyphDialog = {
    IDD_LCD_TEXT,      IDC_LCD_TEXT_EDIT, IDC_LCD_TEXT_TAKE, IDC_LCD_TEXT_CLEAR,        IDCUR_HMI_HAND,
    CMessageDlg::IDD, IDS_CANNOT_OPEN_KIND, false, HmiPalettes::kUserEntries,
};

// The combo index is also the index into m_Screens, because FillHmiCombo fills both in the same
// order. With nothing selected GetCurSel returns -1, which the max turns into screen 0.
// UpdateData(FALSE) has to follow the member assignments, since it copies them out to the
// controls.
void CHmiTextDlg::OnSelchangeScreenCombo()
{
    m_nScreen = std::max(0, m_ScreenCombo.GetCurSel());
    m_nCursor = 0;
    m_bShortText = Current().m_achText[0] == 0xF3;
    UpdateShortTextButton();
    EnableShortTextCheck();
    // The stored mode counts the other way round from the box: mode 0 ticks it, mode 1 clears it.
    m_bDisplay = Current().m_nDisplayMode == 0;
    UpdateData(FALSE);
    RepaintLcd();
}

// The size must belong to the palette the radio buttons select, because hit testing and painting
// use it as the loop bound over that palette's cells. UpdateData(TRUE) brings the clicked button
// into m_nPalette; before it the member still names the previous palette.
void CHmiTextDlg::ChoosePalette(int size)
{
    m_nPaletteSize = size;
    UpdateData(TRUE);
    GetDlgItem(IDC_HMI_USER_GLYPHS)->ShowWindow(m_nPalette == kUserGlyphs ? SW_SHOW : SW_HIDE);
    InvalidateRect(&m_rcPalette, TRUE);
}

void CHmiTextDlg::OnPaletteCharacters()
{
    ChoosePalette(HmiPalettes::kCharacterEntries);
}

void CHmiTextDlg::OnPaletteBuiltinGlyphs()
{
    ChoosePalette(HmiPalettes::kBuiltInEntries);
}

void CHmiTextDlg::OnPaletteUserGlyphs()
{
    ChoosePalette(HmiPalettes::kUserEntries);
}

// The glyph dialog edits its own buffer, which comes back into the editor's copy on OK. The
// program's glyphs stay untouched until WriteBack copies m_abUserGlyph over them.
void CHmiTextDlg::OnUserGlyphs()
{
    CLcdTextDlg glyphs(kUserGlyphDialog, this);
    glyphs.m_bLarge = m_bLarge;
    glyphs.m_pFontFile = g_pFontFile;
    glyphs.m_strTablePath = g_strProgramDir + "/b2g.dat";
    static_assert(kUserGlyphBytes <= CLcdTextDlg::kGlyphBufferBytes, "the dialog holds every user glyph");
    std::memcpy(glyphs.m_abGlyph, m_abUserGlyph, kUserGlyphBytes);
    if (glyphs.DoModal() == IDOK) {
        std::memcpy(m_abUserGlyph, glyphs.m_abGlyph, kUserGlyphBytes);
        if (glyphs.m_bModified)
            m_bModified = 1;
    }
    // User glyphs can stand on the LCD as well as in the palette, so the whole window is
    // repainted.
    Invalidate(FALSE);
}

void CHmiTextDlg::OnShortText()
{
    if (m_nScreen >= kShortTextScreens) {
        CString message;
        message.LoadString(IDS_HMI_SHORT_TEXT_PAST);
        MessageBox(message, nullptr, MB_OK);
        return;
    }
    CShortTextDlg dialog(this);
    dialog.m_strText = m_strShortText;
    if (dialog.DoModal() != IDOK)
        return;
    m_strShortText = dialog.m_strText;
    UpdateData(FALSE);
    HmiScreenRecord& record = Current();
    // Starting at cell 1 keeps the short-text marker in cell 0. Blanking up to the end of the row
    // removes the tail of a longer previous text: after "AB", cells 1 and 2 hold 65 and 66, and
    // cells 3 to 15 are blank.
    for (int c = 1; c < HmiScreenRecord::kColumns; ++c)
        record.BlankCell(c);
    const int length = std::min(m_strShortText.GetLength(), CShortTextDlg::kMaxLength);
    for (int j = 0; j < length; ++j) {
        const BYTE code = BYTE(m_strShortText[j]);
        record.m_achText[j + 1] = code;
        record.m_anGlyph[j + 1] = code + LcdGlyph::AsciiOffset;
    }
    RepaintLcd();
    m_bModified = 1;
}

// When the edits were applied, OnOK has already ended the modal loop; ContinueModal is then false
// and EndDialog does not replace that result.
void CHmiTextDlg::OnExit()
{
    if (AskToApply() != kRefused && ContinueModal())
        EndDialog(IDCANCEL);
}

void CHmiTextDlg::UpdateShortTextButton()
{
    GetDlgItem(IDC_HMI_SHORT_TEXT_BUTTON)->EnableWindow(m_bShortText);
}

void CHmiTextDlg::OnClearScreen()
{
    CConfirmDlg confirm(this);
    confirm.m_strText.LoadString(IDS_HMI_CLEAR_SCREEN);
    if (confirm.DoModal() == IDCANCEL)
        return;
    m_bModified = 1;
    HmiScreenRecord& record = Current();
    for (int c = 0; c < HmiScreenRecord::kCells; ++c)
        record.BlankCell(c);
    // The continuation flags describe value fields that the blanking has just removed, so they
    // must go with the cells.
    std::fill(std::begin(record.m_anRowFlag), std::end(record.m_anRowFlag), 0);
    RepaintLcd();
}

// The box's state is the user's click; the record follows it without
// counting as a change of the text.
void CHmiTextDlg::OnDisplayCheck()
{
    m_bDisplay = !m_bDisplay;
    Current().m_nDisplayMode = m_bDisplay ? 0 : 1;
}

void CHmiTextDlg::OnShortTextCheck()
{
    UpdateData(TRUE);
    HmiScreenRecord& record = Current();
    if (m_bShortText && record.m_achText[0] != 0xF3) {
        // The row is blanked before the marker is set, because BlankRow would overwrite cell 0
        // with a space.
        record.BlankRow(0);
        record.m_achText[0] = 0xF3;
    } else {
        record.m_achText[0] = ' ';
    }
    UpdateShortTextButton();
    RepaintLcd();
}

// A change made here marks the document directly and leaves m_bModified alone, so by itself it
// does not raise the editor's closing question.
void CHmiTextDlg::OnSetAnalog()
{
    if (!m_pView)
        return;
    CSetAnalogDlg analog(m_pView, this);
    if (analog.DoModal() == IDOK && m_pView->GetDocument())
        m_pView->GetDocument()->SetModifiedFlag(TRUE);
}
