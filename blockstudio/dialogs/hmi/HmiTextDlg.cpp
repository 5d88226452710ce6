// The HMI/Text editor opening: its controls, the layout of its painted
// areas, the palettes and the copies of the program's screens.
#include "dialogs/hmi/CHmiTextDlg.h"
#include "view/panel/CBlockRelayPanel.h"

#include "app/AppGlobals.h"
#include "blocks/CHMI.h"
#include "document/CProgramFileVersion.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "core/SystemLanguage.h"
#include "ui/DDX.h"

#include "fbd_hmi_dialog_ids.h"
#include "fbd_resource_ids.h"

#include <algorithm>
#include <cstring>

namespace {

// The two pixel layouts of the painted areas.
struct EditorLayout {
    CRect lcd;
    // The cells of a grid are computed from its origin, step and size. The steps exceed the sizes,
    // so there are gaps that belong to no cell: a large LCD cell is 14 x 23 on a 16 x 27 step,
    // which leaves 2 pixels across and 4 down.
    CPoint cellOrigin;
    CSize cellStep;
    CSize cellSize;
    CRect palette;
    CSize characterStep;
    CSize characterSize;
    // The 16 x 16 glyph palettes share the palette rectangle with the characters but have an
    // origin of their own, in the large layout at x 50 instead of 20.
    CPoint wideOrigin;
    CSize wideStep;
    CSize wideSize;
};

// The rectangles must enclose their grids, as repainting is limited to them. In the large layout
// 16 columns of 16 span the 256 pixels from 20 to 276, and 4 rows of 27 span the 108 from 70 to
// 178.
const EditorLayout kLargeLayout = {CRect(20, 70, 276, 178), CPoint(20, 70), CSize(16, 27), CSize(14, 23),
                                   CRect(20, 355, 596, 493), CSize(16, 23), CSize(13, 20),
                                   CPoint(50, 355), CSize(24, 24), CSize(20, 20)};
const EditorLayout kSmallLayout = {CRect(12, 60, 208, 140), CPoint(12, 60), CSize(12, 20), CSize(10, 18),
                                   CRect(10, 305, 475, 425), CSize(12, 19), CSize(11, 16),
                                   CPoint(15, 305), CSize(22, 22), CSize(20, 18)};

const int kCharacterColumns = 36;
// That makes 6 rows of 36 characters, and 5 rows of 20 for the wide glyphs below. A palette size
// passed to ChoosePalette must not exceed the matching cell count, since entries index these cells
// directly.
const int kCharacterCells = 216;
const int kWideColumns = 20;
const int kWideCells = 100;
const int kFirstShortTextHmi = 20;   // HMI blocks H01 to H13 may be short-text screens

// The platform's lists show their rows in report form: one column carries
// the captions, at least as wide as the list; the block list's mode texts
// are long, so its column is wider and the list scrolls sideways.
const int kBlockCaptionWidth = 560;

// The width is a minimum, so passing 0 gives a column exactly as wide as the list's client area.
void AddListColumn(CListCtrl& list, int width)
{
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, "", LVCFMT_LEFT, std::max(width, client.Width()));
}

// The right and bottom edges come from the cell size, not from the step. Row 1, column 1 of the
// large LCD gives left 20 + 16 = 36, top 70 + 27 = 97, right 50 and bottom 120.
CRect CellAt(CPoint origin, CSize step, CSize size, int row, int column)
{
    const int left = origin.x + step.cx * column;
    const int top = origin.y + step.cy * row;
    return CRect(left, top, left + size.cx, top + size.cy);
}

} // namespace

BEGIN_MESSAGE_MAP(CHmiTextDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CLOSE()
    ON_CBN_SELCHANGE(IDC_HMI_SCREEN, OnSelchangeScreenCombo)
    ON_BN_CLICKED(IDC_HMI_PALETTE_CHARS, OnPaletteCharacters)
    ON_BN_CLICKED(IDC_HMI_PALETTE_WIDE, OnPaletteBuiltinGlyphs)
    ON_BN_CLICKED(IDC_HMI_PALETTE_USER, OnPaletteUserGlyphs)
    ON_BN_CLICKED(IDC_HMI_USER_GLYPHS, OnUserGlyphs)
    ON_BN_CLICKED(IDC_HMI_SHORT_TEXT_BUTTON, OnShortText)
    ON_BN_CLICKED(IDC_HMI_EXIT, OnExit)
    ON_BN_CLICKED(IDC_HMI_CLEAR_SCREEN, OnClearScreen)
    ON_BN_CLICKED(IDC_HMI_EDIT_DISPLAY, OnDisplayCheck)
    ON_BN_CLICKED(IDC_HMI_SHORT_SCREEN, OnShortTextCheck)
    ON_BN_CLICKED(IDC_HMI_SET_ANALOG, OnSetAnalog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_HMI_BLOCK_LIST, OnBlockListItemChanged)
    ON_NOTIFY(NM_CLICK, IDC_HMI_KIND_LIST, OnClickValueList)
END_MESSAGE_MAP()

CHmiTextDlg::CHmiTextDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CHmiTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HMI_BLOCK_LIST, m_BlockList);
    DDX_Control(pDX, IDC_HMI_SCREEN, m_ScreenCombo);
    DDX_Check(pDX, IDC_HMI_EDIT_DISPLAY, m_bDisplay);
    DDX_Check(pDX, IDC_HMI_SHORT_SCREEN, m_bShortText);
    // DDX_Radio stores the zero-based position of the chosen button within its group, so the order
    // of the palette buttons has to agree with the palette constants m_nPalette is compared with.
    DDX_Radio(pDX, IDC_HMI_PALETTE_CHARS, m_nPalette);
    DDX_Text(pDX, IDC_HMI_SHORT_TEXT, m_strShortText);
}

// The order of the steps matters: the layout needs m_bLarge, FillHmiCombo needs the records to
// exist and the panel's glyph table to be built, and the last UpdateData shows the members set on
// the way.
BOOL CHmiTextDlg::OnInitDialog()
{
    // The base class runs the first data exchange, which attaches m_BlockList and m_ScreenCombo to
    // their windows; neither can be used before it.
    CDialog::OnInitDialog();
    const WORD language = GetSystemDefaultLangID();
    // The user glyph palette is offered only where the system default language is Chinese as set
    // for Taiwan or the PRC.
    if (language != LANG_ID_CHINESE_TAIWAN && language != LANG_ID_CHINESE_PRC)
        GetDlgItem(IDC_HMI_PALETTE_USER)->ShowWindow(SW_HIDE);
    m_ScreenCombo.ResetContent();
    GetDlgItem(IDC_HMI_USER_GLYPHS)->ShowWindow(SW_HIDE);
    // Without the font file both wide palettes are disabled, and PaintWideGlyph draws blanks for
    // wide glyphs already on a screen.
    m_bFontOpen = g_pFontFile != nullptr;
    if (!m_bFontOpen) {
        GetDlgItem(IDC_HMI_PALETTE_WIDE)->EnableWindow(FALSE);
        GetDlgItem(IDC_HMI_PALETTE_USER)->EnableWindow(FALSE);
    }
    SetTimer(kBlinkTimer, kBlinkMs);
    m_pBlockList = &m_BlockList;
    m_pKindList = static_cast<CListCtrl*>(GetDlgItem(IDC_HMI_KIND_LIST));
    AddListColumn(*m_pBlockList, kBlockCaptionWidth);
    AddListColumn(*m_pKindList, 0);
    m_bLarge = m_pView && m_pView->m_bLargeFonts;
    if (m_pView) {
        m_RefItems.clear();
        BuildReferenceList();
        FillBlockList();
    }
    StoreLayout();
    // The records are created for the full number of screens, whatever the program holds, so
    // screen 0 can be read even when there is no HMI block.
    m_Screens.assign(kScreens, HmiScreenRecord());
    FillPalettes();
    FillHmiCombo();
    UpdateShortTextButton();
    m_bDisplay = Current().m_nDisplayMode == 0;
    // The selection must be made before EnableShortTextCheck, which takes the block number from
    // the selected caption.
    m_ScreenCombo.SetCurSel(0);
    const BYTE rowMarker = Current().RowMarker(m_nCursor / HmiScreenRecord::kColumns);
    m_bFieldRow = rowMarker == 0xF0 || rowMarker == 0xF1;
    EnableShortTextCheck();
    UpdateData(FALSE);
    return TRUE;
}

// The cell lists run row by row, so a cell's position in the list equals its index in the screen
// record or palette. They are cleared first so that a repeated call replaces the cells instead of
// appending to them.
void CHmiTextDlg::StoreLayout()
{
    const EditorLayout& layout = m_bLarge ? kLargeLayout : kSmallLayout;
    m_rcLcd = layout.lcd;
    m_rcPalette = layout.palette;
    m_LcdCells.clear();
    for (int c = 0; c < HmiScreenRecord::kCells; ++c)
        m_LcdCells.push_back(CellAt(layout.cellOrigin, layout.cellStep, layout.cellSize,
                                    c / HmiScreenRecord::kColumns, c % HmiScreenRecord::kColumns));
    m_PaletteCells.clear();
    for (int k = 0; k < kCharacterCells; ++k)
        m_PaletteCells.push_back(CellAt(m_rcPalette.TopLeft(), layout.characterStep, layout.characterSize,
                                        k / kCharacterColumns, k % kCharacterColumns));
    m_WideCells.clear();
    for (int k = 0; k < kWideCells; ++k)
        m_WideCells.push_back(CellAt(layout.wideOrigin, layout.wideStep, layout.wideSize, k / kWideColumns,
                                     k % kWideColumns));
}

// The character set depends on the linked relay's state and firmware version and on the program's
// file format. Without a view the older set and language index 0 are used.
void CHmiTextDlg::FillPalettes()
{
    bool newerSet = false;
    int languageIndex = 0;
    if (m_pView) {
        m_pView->Panel().BuildGlyphTable();
        const CTamblePCDoc* doc = m_pView->GetDocument();
        const CProgramFileVersion format(doc ? doc->m_strHeader : CString());
        newerSet = UsesNewerGlyphSet(m_pView->m_bLinked != 0, m_pView->m_fFirmwareVersion, format.m_dValue);
        languageIndex = m_pView->m_nPanelLanguageExtra;
    }
    HmiPalettes::FillCharacterPalette(m_anPaletteGlyph, m_abCharCode, newerSet, languageIndex);
    CString edition;
    edition.LoadString(IDS_EDITION_WORD);
    HmiPalettes::FillBuiltInCodes(m_abWideCode, edition);
}

// The blocks are looked up by name in number order, H01, H02 and so on in hexadecimal, not in the
// order they stand in the program. Missing numbers leave no gap, so position k here is also combo
// row k and record k.
void CHmiTextDlg::BuildHmiBlockList()
{
    m_HmiItems.clear();
    for (int n = 1; n <= kScreens; ++n) {
        CString name;
        name.Format("H%.2X", unsigned(n));
        const int index = FindItemByName(name);
        // The type check here is what permits the unchecked casts to CHMI in FillHmiCombo and
        // WriteBack. Without a view the index is -1, so m_pView is not dereferenced.
        if (index >= 0 && dynamic_cast<const CHMI*>(m_pView->m_Items.m_items[size_t(index)]))
            m_HmiItems.push_back(index);
    }
}

// Returns the position of the first item with that name, or -1 when there is no view or no match.
int CHmiTextDlg::FindItemByName(const CString& name) const
{
    if (!m_pView)
        return -1;
    const std::deque<CItemBase*>& items = m_pView->m_Items.m_items;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k]->m_strName == name)
            return int(k);
    }
    return -1;
}

// Accepts both letter cases. A character that is no hexadecimal digit yields 1, so the result
// cannot be used to detect a bad digit.
int CHmiTextDlg::HexCharToValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 1;
}

// The panel serves as the renderer: each block's screen is drawn into the panel's LCD cells, and
// the glyphs are copied from there, while the device codes come from the block itself. What the
// panel showed before is saved first and put back at the end.
void CHmiTextDlg::FillHmiCombo()
{
    BuildHmiBlockList();
    if (m_HmiItems.empty())
        m_ScreenCombo.AddString("NO Hxx");
    if (!m_pView)
        return;
    CPanelState& panel = m_pView->Panel().m_Panel;
    int saved[HmiScreenRecord::kCells];
    for (int c = 0; c < HmiScreenRecord::kCells; ++c)
        saved[c] = panel.LcdCell(c);
    for (size_t k = 0; k < m_HmiItems.size(); ++k) {
        const auto* hmi = static_cast<const CHMI*>(m_pView->m_Items.m_items[size_t(m_HmiItems[k])]);
        m_ScreenCombo.AddString(hmi->m_strName);
        // The name's two digits are hexadecimal: H1A gives 16 * 1 + 10 = 26.
        const int number = 16 * HexCharToValue(hmi->m_strName[1]) + HexCharToValue(hmi->m_strName[2]);
        const int live = m_pView->Panel().m_bHmiLive;
        // The live flag is held at 0 while the screen is rendered and copied, then gets its former
        // value back.
        m_pView->Panel().m_bHmiLive = 0;
        m_pView->Panel().RenderHmiScreen(number);
        // WriteBack pairs m_Screens[k] with m_HmiItems[k] again, so neither list may be reordered
        // while the editor is open.
        HmiScreenRecord& record = m_Screens[k];
        for (int c = 0; c < HmiScreenRecord::kCells; ++c) {
            record.m_anGlyph[c] = panel.LcdCell(c);
            record.m_achText[c] = BYTE(hmi->m_chText[c]);
        }
        record.m_nDisplayMode = hmi->m_nShowFlag;
        m_pView->Panel().m_bHmiLive = live;
    }
    m_bShortText = m_Screens[0].m_achText[0] == 0xF3;
    // LcdCell yields a reference, so this assignment writes the saved cells back into the panel.
    for (int c = 0; c < HmiScreenRecord::kCells; ++c)
        panel.LcdCell(c) = saved[c];
    std::memcpy(m_abUserGlyph, m_pView->m_CharPoints, kUserGlyphBytes);
    m_nUserGlyphCount = HmiPalettes::kUserEntries;
}

void CHmiTextDlg::EnableShortTextCheck()
{
    CString name;
    if (m_ScreenCombo.GetCurSel() >= 0)
        m_ScreenCombo.GetLBText(m_ScreenCombo.GetCurSel(), name);
    const int length = name.GetLength();
    // The last two characters of the caption are read as the block number: H13 gives 19 and
    // enables the box, H14 gives 20 and disables it. The caption NO Hxx ends in two non-digits,
    // which count as 1 each, so it gives 17 and leaves the box enabled.
    const int number = length >= 2 ? 16 * HexCharToValue(name[length - 2]) + HexCharToValue(name[length - 1]) : 0;
    GetDlgItem(IDC_HMI_SHORT_SCREEN)->EnableWindow(number < kFirstShortTextHmi);
}
