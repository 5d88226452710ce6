// The HMI text screen editor's life: construction from the view, the
// opening, the data exchange, and OK and Cancel with the phone screen check
// and the store into the view.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"

#include "core/CFile.h"
#include "core/SystemLanguage.h"
#include "ui/DDX.h"

#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"

#include <cstdio>
#include <cstring>

namespace {

// The option is written as one of these two values; on reading, a byte other than kOptionOn counts
// as off.
const BYTE kOptionOn = 0x10;
const BYTE kOptionOff = 0x20;
const int kOptionByte = 1;
// Newer relays, and programs of the newer file format, show other letters.
const float kNewerFirmwareAbove = 3.099f;
const int kNewerFileFormat = 28;
const int kDataRegisters = 240;
const char* const kAnalogFamilies[] = {"Analog input", "Temperature input", "Analog output"};
const int kLastPhoneCharacter = 122;

// Besides plain characters up to 122, the field markers are accepted, so the lines below a phone
// number may still hold operand fields.
bool IsShownOnPhoneLine(BYTE b)
{
    return (b >= 32 && b <= kLastPhoneCharacter) || b == CHmiScreenReader::kParameterRow
           || b == CHmiScreenReader::kCurrentRow || b == CHmiScreenReader::kInlineField;
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderHmiTextDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
    ON_NOTIFY(TCN_SELCHANGE, IDC_HMI_SCREEN_TABS, OnSelchangeScreenTab)
    ON_EN_CHANGE(IDC_HMI_PHONE_EDIT, OnChangePhone)
    ON_BN_CLICKED(IDC_HMI_SET_ANALOG_BTN, OnSetAnalog)
    ON_BN_CLICKED(IDC_HMI_PHONE_BUTTON, OnPhoneScreen)
    ON_BN_CLICKED(IDC_HMI_CLEAR_BUTTON, OnClearScreen)
    ON_BN_CLICKED(IDC_HMI_PALETTE_CHAR, OnPaletteCharacters)
    ON_BN_CLICKED(IDC_HMI_PALETTE_FIXED, OnPaletteFixedGlyphs)
    ON_BN_CLICKED(IDC_HMI_PALETTE_OWN, OnPaletteUserGlyphs)
    ON_BN_CLICKED(IDC_HMI_OWN_GLYPHS, OnUserGlyphs)
    ON_CBN_SELCHANGE(IDC_HMI_TIMER_LIST, OnSelchangeTimer)
    ON_CBN_SELCHANGE(IDC_HMI_COUNTER_LIST, OnSelchangeCounter)
    ON_CBN_SELCHANGE(IDC_HMI_CLOCK_LIST, OnSelchangeClock)
    ON_CBN_SELCHANGE(IDC_HMI_COMPARE_LIST, OnSelchangeCompare)
    ON_CBN_SELCHANGE(IDC_HMI_INPUT_LIST, OnSelchangeInput)
    ON_CBN_SELCHANGE(IDC_HMI_MARKER_LIST, OnSelchangeMarker)
    ON_CBN_SELCHANGE(IDC_HMI_EXP_INPUT_LIST, OnSelchangeExpInput)
    ON_CBN_SELCHANGE(IDC_HMI_KEY_LIST, OnSelchangeKey)
    ON_CBN_SELCHANGE(IDC_HMI_DATA_REG_FORM, OnSelchangeDataRegForm)
    ON_CBN_SELCHANGE(IDC_HMI_ANALOG_FAMILY, OnSelchangeAnalogFamily)
    ON_CBN_SELCHANGE(IDC_HMI_ANALOG_LIST, OnSelchangeAnalog)
END_MESSAGE_MAP()

CLadderHmiTextDlg::CLadderHmiTextDlg(CQM5LADDERView* pView, CWnd* pParent) : CDialog(IDD, pParent), m_pView(pView)
{
    // Every screen starts as spaces with blank glyphs before the view is looked at, so a dialog
    // without a view still has valid empty screens.
    for (int screen = 0; screen < kScreens; ++screen) {
        std::memset(m_abText[screen], ' ', kCells);
        for (int cell = 0; cell < kCells; ++cell)
            m_anCellGlyph[screen][cell] = LcdGlyph::Blank;
    }
    if (!m_pView)
        return;
    for (int screen = 0; screen < kScreens; ++screen) {
        // Records are numbered from 1 and screens from 0. A screen without a record starts with
        // its option off.
        const BYTE* record = m_pView->m_HmiTable.Record(screen + 1);
        m_anScreenOption[screen] = record && record[kOptionByte] == kOptionOn;
    }
}

void CLadderHmiTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HMI_SCREEN_TABS, m_ScreenTabs);
    DDX_Control(pDX, IDC_HMI_DATA_REG_LIST, m_DataRegCombo);
    DDX_Control(pDX, IDC_HMI_ANALOG_FAMILY, m_AnalogFamilyCombo);
    DDX_Control(pDX, IDC_HMI_TIMER_LIST, m_TimerCombo);
    DDX_Control(pDX, IDC_HMI_COUNTER_LIST, m_CounterCombo);
    DDX_Control(pDX, IDC_HMI_CLOCK_LIST, m_ClockCombo);
    DDX_Control(pDX, IDC_HMI_COMPARE_LIST, m_CompareCombo);
    DDX_Control(pDX, IDC_HMI_INPUT_LIST, m_InputCombo);
    DDX_Control(pDX, IDC_HMI_MARKER_LIST, m_MarkerCombo);
    DDX_Control(pDX, IDC_HMI_EXP_INPUT_LIST, m_ExpInputCombo);
    DDX_Control(pDX, IDC_HMI_KEY_LIST, m_KeyCombo);
    DDX_Control(pDX, IDC_HMI_DATA_REG_FORM, m_DataRegFormCombo);
    DDX_Control(pDX, IDC_HMI_ANALOG_LIST, m_AnalogCombo);
    DDX_Check(pDX, IDC_HMI_SCREEN_OPTION, m_bScreenOption);
    DDX_Text(pDX, IDC_HMI_PHONE_EDIT, m_strPhone);
    // The radio group gives a zero-based choice, which ChoosePalette compares with kUserGlyphs, so
    // the order of the buttons in the dialog matters.
    DDX_Radio(pDX, IDC_HMI_PALETTE_CHAR, m_nPaletteMode);
}

BOOL CLadderHmiTextDlg::OnInitDialog()
{
    // The base class runs the first data exchange, which attaches the tab and combo members; they
    // cannot be filled before this call.
    CDialog::OnInitDialog();
    m_bFontOpen = g_pFontFile != nullptr;
    // Without the font file the two glyph palettes stay disabled and the character palette
    // remains.
    if (!m_bFontOpen) {
        GetDlgItem(IDC_HMI_PALETTE_FIXED)->EnableWindow(FALSE);
        GetDlgItem(IDC_HMI_PALETTE_OWN)->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_HMI_HIDDEN_NOTE)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HMI_OWN_GLYPHS)->ShowWindow(SW_HIDE);
    m_bLargeFonts = m_pView && m_pView->m_bLargeFonts;
    const WORD language = GetSystemDefaultLangID();
    if (language != LANG_ID_CHINESE_TAIWAN && language != LANG_ID_CHINESE_PRC)
        GetDlgItem(IDC_HMI_PALETTE_OWN)->ShowWindow(SW_HIDE);

    for (int screen = 0; screen < kScreens; ++screen) {
        char name[8];
        std::snprintf(name, sizeof name, "H%02X", screen + 1);
        m_ScreenTabs.InsertItem(screen, name);
    }
    // The starting screen may be set before the dialog opens, so it is brought into range before
    // it indexes the option array.
    if (m_nScreen < 0 || m_nScreen >= kScreens)
        m_nScreen = 0;
    m_bScreenOption = m_anScreenOption[m_nScreen];
    SetTimer(kBlinkTimer, kBlinkMs);

    // The order matters from here. RenderAllScreens looks up codes in the tables of FillPalettes
    // and draws the text from CopyViewScreens, while FillOperandCombos reads the lists of
    // CollectUsedElements and selects a family that FillListCombos has added.
    BuildHitRects();
    FillPalettes();
    CopyViewScreens();
    FillListCombos();
    CollectUsedElements();
    FillOperandCombos();
    RenderAllScreens();

    GetDlgItem(IDC_HMI_PHONE_BUTTON)->EnableWindow(m_nScreen < kPhoneScreens);
    m_ScreenTabs.SetCurSel(m_nScreen);
    UpdateData(FALSE);
    return TRUE;
}

void CLadderHmiTextDlg::FillPalettes()
{
    bool newer = false;
    int language = 0;
    CString edition;
    if (m_pView) {
        // A linked relay decides by its firmware, so 3.1 counts as newer; otherwise the program's
        // header version decides, from 28 up.
        newer = m_pView->m_bLinked ? m_pView->m_fFirmwareVersion > kNewerFirmwareAbove
                                   : m_pView->HeaderVersion() >= kNewerFileFormat;
        language = m_pView->m_nPanelGlyphSet;
        edition.LoadString(IDS_LADDER_EDITION);
    }
    HmiPalettes::FillBuiltInCodes(m_abFixedCode, edition);
    HmiPalettes::FillCharacterPalette(m_anCharGlyph, m_abCharCode, newer, language, HmiPalettes::kLadderNewerLetters);
}

// The editor works on copies. The view's screens and user glyphs stay as they are until
// StoreIntoView writes the copies back, which is why Cancel has nothing to restore.
void CLadderHmiTextDlg::CopyViewScreens()
{
    if (!m_pView)
        return;
    for (int screen = 0; screen < kScreens; ++screen)
        std::memcpy(m_abText[screen], m_pView->m_HmiScreens[screen], kCells);
    std::memcpy(m_UserGlyphs, m_pView->m_UserGlyphs, sizeof m_UserGlyphs);
}

// The register and analog family lists.
void CLadderHmiTextDlg::FillListCombos()
{
    m_DataRegCombo.ResetContent();
    // The names are in hex, so the 240 registers run from DR01 to DRF0.
    for (int number = 1; number <= kDataRegisters; ++number) {
        char name[8];
        std::snprintf(name, sizeof name, "DR%02X", number);
        m_DataRegCombo.AddString(name);
    }
    m_AnalogFamilyCombo.ResetContent();
    // FillAnalogCombo chooses by index, so a change in the order of these names must be matched
    // there.
    for (const char* family : kAnalogFamilies)
        m_AnalogFamilyCombo.AddString(family);
}

// Searches the character palette from its start, so the first entry wins if a code occurs twice,
// and an unknown code shows as blank. FillPalettes must have filled both tables.
int CLadderHmiTextDlg::GlyphForCode(BYTE code) const
{
    for (int entry = 0; entry < HmiPalettes::kCharacterEntries; ++entry) {
        if (m_abCharCode[entry] == code)
            return m_anCharGlyph[entry];
    }
    return LcdGlyph::Blank;
}

// Returns the zero-based index of the first phone screen with a byte the phone lines cannot show,
// or -1. A screen counts as a phone screen when its first cell holds the short text marker.
int CLadderHmiTextDlg::FirstBadPhoneScreen() const
{
    for (int screen = 0; screen < kPhoneScreens; ++screen) {
        if (m_abText[screen][0] != CHmiScreenReader::kShortText)
            continue;
        // Starts at the second line; the first holds the marker and the number, whose characters
        // OnPhoneScreen filters as it writes them.
        for (int cell = kColumns; cell < kCells; ++cell) {
            if (!IsShownOnPhoneLine(m_abText[screen][cell]))
                return screen;
        }
    }
    return -1;
}

void CLadderHmiTextDlg::OnOK()
{
    // Brings the option check box into m_bScreenOption, which both ShowScreen and StoreIntoView
    // save from.
    if (!UpdateData(TRUE))
        return;
    const int bad = FirstBadPhoneScreen();
    if (bad >= 0) {
        m_ScreenTabs.SetCurSel(bad);
        // Selecting the tab from code raises no change notification, so the switch is made here.
        // The dialog then stays open with nothing stored.
        ShowScreen(bad);
        CString text;
        CString format;
        format.LoadString(IDS_HMI_PHONE_BAD);
        // Screen index 0 is the tab H01, hence the 1 added for the message.
        text.Format(format, bad + 1);
        MessageBox(text, nullptr, MB_OK);
        return;
    }
    StoreIntoView();
    CDialog::OnOK();
}

void CLadderHmiTextDlg::StoreIntoView()
{
    // The shown screen's option lives in m_bScreenOption until the screen is changed, so it must
    // go into the array before the loop below reads it.
    m_anScreenOption[m_nScreen] = m_bScreenOption;
    if (!m_pView)
        return;
    for (int screen = 0; screen < kScreens; ++screen) {
        std::memcpy(m_pView->m_HmiScreens[screen], m_abText[screen], kCells);
        // Just the option byte of the record changes; a screen without a record keeps its text but
        // not its option.
        if (BYTE* record = m_pView->m_HmiTable.Record(screen + 1))
            record[kOptionByte] = m_anScreenOption[screen] ? kOptionOn : kOptionOff;
    }
    std::memcpy(m_pView->m_UserGlyphs, m_UserGlyphs, sizeof m_UserGlyphs);
    if (CQM5LADDERDoc* document = m_pView->GetDocument())
        document->SetModifiedFlag(TRUE);
    // Comes last so that the snapshot is taken with the new screens and glyphs already in the
    // view.
    m_pView->PushUndoSnapshot();
}

void CLadderHmiTextDlg::OnCancel()
{
    if (!m_bModified) {
        CDialog::OnCancel();
        return;
    }
    CString text;
    CString caption;
    text.LoadString(IDS_LADDER_SAVE_CHANGES);
    caption.LoadString(IDS_LADDER_SAVE_CAPTION);
    switch (MessageBox(text, caption, MB_YESNOCANCEL | MB_ICONINFORMATION)) {
    case IDYES:
        // Saving takes the same path as the OK button, so a bad phone screen still stops it and
        // keeps the dialog open.
        OnOK();
        break;
    case IDNO:
        CDialog::OnCancel();
        break;
    // Cancel in the question returns to the editor with the changes kept.
    default:
        break;
    }
}

void CLadderHmiTextDlg::OnClose()
{
    // Closing the window asks the same question as Cancel when there are changes.
    OnCancel();
}
