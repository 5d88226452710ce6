// The HMI text screen editor's controls: the screen tabs, clear, the phone
// screen and its number, the palette choice, the user glyphs and Set Analog.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "dialogs/analog/CLadderSetAnalogDlg.h"
#include "dialogs/hmi/CLadderLcdTextDlg.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "dialogs/hmi/CShortTextDlg.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"

#include "ui/DDX.h"

#include "rungstudio_hmi_ids.h"

#include <cstring>

namespace {

const int kPhoneLength = 11;   // the longest number the phone edit keeps
const int kFirstPhoneCharacter = 32;
const int kLastPhoneCharacter = 122;
const int kClockValueLines = 3;

} // namespace

void CLadderHmiTextDlg::ShowScreen(int screen)
{
    UpdateData(TRUE);
    m_anScreenOption[m_nScreen] = m_bScreenOption;
    m_nScreen = screen;
    m_bScreenOption = m_anScreenOption[m_nScreen];
    GetDlgItem(IDC_HMI_PHONE_BUTTON)->EnableWindow(m_nScreen < kPhoneScreens);
    UpdateData(FALSE);
    RepaintLcd();
}

void CLadderHmiTextDlg::OnSelchangeScreenTab(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    const int tab = m_ScreenTabs.GetCurSel();
    if (tab >= 0 && tab < kScreens)
        ShowScreen(tab);
    if (pResult)
        *pResult = 0;
}

// The analog settings have their own dialog; nothing here follows it.
void CLadderHmiTextDlg::OnSetAnalog()
{
    CLadderSetAnalogDlg dialog(m_pView);
    dialog.DoModal();
}

// Only the edit is read: the data exchange that fills the controls changes
// it too, before the controls after it are filled.
void CLadderHmiTextDlg::OnChangePhone()
{
    CWnd* edit = GetDlgItem(IDC_HMI_PHONE_EDIT);
    const CString typed = edit->GetWindowText();
    if (typed.GetLength() > kPhoneLength)
        edit->SetWindowText(m_strPhone);
    else
        m_strPhone = typed;
}

void CLadderHmiTextDlg::OnPhoneScreen()
{
    if (m_nScreen >= kPhoneScreens) {
        CString text;
        text.LoadString(IDS_HMI_PHONE_REFUSED);
        MessageBox(text, nullptr, MB_OK);
        return;
    }
    CShortTextDlg dialog(this);
    dialog.m_strText = m_strPhone;
    if (dialog.DoModal() != IDOK)
        return;
    m_strPhone = dialog.m_strText;
    UpdateData(FALSE);
    const BYTE* text = m_abText[m_nScreen];
    if (text[0] == CHmiScreenReader::kParameterRow && text[1] == 'R')
        BlankCells(0, kClockValueLines * kColumns);
    BlankCells(0, kColumns);
    m_abText[m_nScreen][0] = CHmiScreenReader::kShortText;
    // The relay shows only characters of its ASCII range on a phone line.
    int cell = 1;
    for (int i = 0; i < m_strPhone.GetLength() && cell < kColumns; ++i) {
        const int character = BYTE(m_strPhone[i]);
        if (character < kFirstPhoneCharacter || character > kLastPhoneCharacter)
            continue;
        m_abText[m_nScreen][cell] = BYTE(character);
        m_anCellGlyph[m_nScreen][cell] = character + LcdGlyph::AsciiOffset;
        ++cell;
    }
    m_nCursor = kColumns;
    m_bModified = 1;
    RepaintLcd();
}

void CLadderHmiTextDlg::OnClearScreen()
{
    CString question;
    question.LoadString(IDS_HMI_CLEAR_QUESTION);
    if (MessageBox(question, nullptr, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    BlankCells(0, kCells);
    m_bModified = 1;
    RepaintLcd();
}

void CLadderHmiTextDlg::ChoosePalette(int size)
{
    m_nPaletteSize = size;
    UpdateData(TRUE);
    GetDlgItem(IDC_HMI_HIDDEN_NOTE)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HMI_OWN_GLYPHS)->ShowWindow(m_nPaletteMode == kUserGlyphs ? SW_SHOW : SW_HIDE);
    InvalidateRect(&m_rcPalette, TRUE);
}

void CLadderHmiTextDlg::OnPaletteCharacters()
{
    ChoosePalette(HmiPalettes::kCharacterEntries);
}

void CLadderHmiTextDlg::OnPaletteFixedGlyphs()
{
    ChoosePalette(HmiPalettes::kBuiltInEntries);
}

void CLadderHmiTextDlg::OnPaletteUserGlyphs()
{
    ChoosePalette(kUserGlyphCount);
}

void CLadderHmiTextDlg::OnUserGlyphs()
{
    CLadderLcdTextDlg glyphs(this);
    glyphs.m_bLarge = m_bLargeFonts;
    glyphs.m_pFontFile = g_pFontFile;
    glyphs.m_strTablePath = g_strProgramDir + "/b2g.dat";
    static_assert(sizeof m_UserGlyphs <= sizeof glyphs.m_abGlyph, "the dialog holds every user glyph");
    std::memcpy(glyphs.m_abGlyph, m_UserGlyphs, sizeof m_UserGlyphs);
    if (glyphs.DoModal() == IDOK) {
        std::memcpy(m_UserGlyphs, glyphs.m_abGlyph, sizeof m_UserGlyphs);
        if (glyphs.m_bModified)
            m_bModified = 1;
    }
    Invalidate(FALSE);
}
