// The element dialog's OK: the number must be free, a timer's numbers must
// not overlap another timer's, a high-speed counter's channel must be its
// own; only then the shown page's block and symbol name reach the program.
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/ElementTabs.h"
#include "dialogs/element/LoadedText.h"

#include "check/LadderProgramCheck.h"
#include "grid/LadderGridLayout.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "core/AfxMessageBox.h"
#include "protocol/HexDigits.h"

namespace {

// A coil cell: function character, kind letter, two hexadecimal digits.
struct CoilCell {
    const char* text;
    char first() const { return text[0]; }
    char letter() const { return text[1]; }
    int number() const { return HexPairValue(text + 2); }
    CString digits() const { return CString(text + 2, 2); }
};

CoilCell CoilCellOfRow(const CLadderGrid& grid, int row)
{
    return {grid.m_Text + row * g_RowWidth + g_RowWidth - kCellWidth};
}

bool IsPlainOrBlankCoil(int kind)
{
    return kind == kKindOutput || kind == kKindExtOutput || kind == kKindMarker || kind == kKindMarker2
           || kind == kKindBlankCoil;
}

bool IsTwoLetterCell(char first, char letter)
{
    const char pairs[][2] = {{'A', 'S'}, {'A', 'R'}, {'D', 'R'}, {'M', 'D'}, {'M', 'X'}, {'M', 'U'}, {'P', 'I'}};
    for (const auto& pair : pairs)
        if (pair[0] == first && pair[1] == letter)
            return true;
    return false;
}

const int kTogglingTimer = 3;
const char kTogglingFunction = 'P';
const int kHighSpeedModes[] = {7, 8};
const int kCounterModeByte = 1;
const int kCounterContactLetterByte = 6;
const int kCounterContactNumberByte = 7;

bool IsHighSpeedMode(int mode)
{
    return mode == kHighSpeedModes[0] || mode == kHighSpeedModes[1];
}

} // namespace

void CCoilParamDlg::OnOK()
{
    CElementPageDlg* page = m_nKind == kKindBlankCoil ? nullptr : PageOfKind(m_nKind);
    if (m_nKind != kKindBlankCoil && !page) {
        // A kind whose page is not there cannot be set: the cell stays.
        EndDialog(IDCANCEL);
        return;
    }
    if (page)
        m_nNumber = page->m_nIndex + 1;
    if (page && !CheckNumberFree(*page))
        return;
    if (page && !CheckKindEntries(*page))
        return;
    if (page)
        StoreElement(*page);
    EndDialog(IDOK);
}

BOOL CCoilParamDlg::CheckNumberFree(const CElementPageDlg&)
{
    if ((m_nKind == m_nCellKind && m_nNumber == m_nCellNumber) || IsPlainOrBlankCoil(m_nKind))
        return TRUE;
    const CString digits = HexNumber(m_nNumber);
    const int rows = kGridPlaneSize / g_RowWidth;
    for (int row = 0; row < rows; ++row) {
        const CoilCell cell = CoilCellOfRow(*m_pView, row);
        if (ElementKindFromName(cell.first(), cell.letter()) != m_nKind || cell.digits() != digits)
            continue;
        CString text;
        if (IsTwoLetterCell(cell.first(), cell.letter()))
            text.Format(LoadedText(IDS_ELEMENT_DUPLICATE_PAIR), cell.first(), cell.letter(), digits.c_str());
        else
            text.Format(LoadedText(IDS_CHECK_DUPLICATE_COIL), (CString(cell.letter()) + digits).c_str());
        ShowRefusal(text);
        FocusPageNumber();
        return FALSE;
    }
    return TRUE;
}

// Per kind: a coil's function from its page, the timer and counter checks,
// the clock page's own check; every function element is a normal coil but
// the toggling timer.
BOOL CCoilParamDlg::CheckKindEntries(CElementPageDlg& page)
{
    switch (m_nKind) {
    case kKindOutput:
    case kKindExtOutput:
    case kKindMarker:
    case kKindMarker2:
        m_nFunctionChar = FunctionCharFromCoilMode(page.m_nCoilMode);
        return TRUE;
    case kKindTimer:
        if (!CheckTimerNumbers(page))
            return FALSE;
        m_nFunctionChar = page.m_nCoilMode == kTogglingTimer ? kTogglingFunction : kNormalCoilFunction;
        return TRUE;
    case kKindCounter:
        if (!CheckCounterChannel(page))
            return FALSE;
        break;
    case kKindClock:
        if (!page.ValidateEntries())
            return FALSE;
        break;
    }
    m_nFunctionChar = kNormalCoilFunction;
    return TRUE;
}

// A toggling timer takes its number and the next; so does every toggling
// timer of the other rungs.
BOOL CCoilParamDlg::CheckTimerNumbers(const CElementPageDlg& page)
{
    const bool toggling = page.m_nCoilMode == kTogglingTimer;
    const int n = m_nNumber;
    for (int row = 0; row < g_RowCount; ++row) {
        const CoilCell cell = CoilCellOfRow(*m_pView, row);
        if (row == m_nRow || cell.letter() != 'T')
            continue;
        const int m = cell.number();
        const bool otherToggles = cell.first() == kTogglingFunction;
        int taken = -1;
        if (m == n || (toggling && m == n + 1))
            taken = m;
        else if (otherToggles && (m + 1 == n || (toggling && m + 1 == n + 1)))
            taken = m + 1;
        if (taken < 0)
            continue;
        CString text;
        text.Format(LoadedText(IDS_CHECK_DUPLICATE_COIL), ("T" + HexNumber(taken)).c_str());
        ShowRefusal(text);
        if (!toggling)
            FocusPageNumber();
        return FALSE;
    }
    return TRUE;
}

// Two high-speed counters may not share a channel, and a high-speed
// counter's contact may not be the input of its own channel.
BOOL CCoilParamDlg::CheckCounterChannel(const CElementPageDlg& page)
{
    if (!IsHighSpeedMode(page.CounterMode()))
        return TRUE;
    const size_t record = size_t(1 + 10 * (m_nNumber - 1));
    if (record + kCounterContactNumberByte >= page.m_Block.size())
        return TRUE;
    const int channel = page.m_Block[record + kCounterModeByte] & 0x0F;
    for (int row = 0; row < g_RowCount; ++row) {
        const CoilCell cell = CoilCellOfRow(*m_pView, row);
        if (row == m_nRow || cell.letter() != 'C')
            continue;
        const BYTE* other = m_pView->m_CounterTable.Record(cell.number());
        if (!other || !IsHighSpeedMode(other[kCounterModeByte] >> 4) || (other[kCounterModeByte] & 0x0F) != channel)
            continue;
        CString text;
        text.Format(LoadedText(IDS_COUNTER_CHANNEL_TAKEN), channel);
        ShowRefusal(text);
        return FALSE;
    }
    if (page.m_Block[record + kCounterContactLetterByte] == 'I'
        && page.m_Block[record + kCounterContactNumberByte] == channel) {
        AfxMessageBox(IDS_COUNTER_OWN_INPUT);
        return FALSE;
    }
    return TRUE;
}

// Only the shown page's block and name reach the program.
void CCoilParamDlg::StoreElement(const CElementPageDlg& page)
{
    const ElementParamBlock block = ElementParamBlockOf(m_nKind);
    if (block.nBytes > 0 && page.m_Block.size() >= size_t(block.nBytes))
        WriteElementParamBlock(*m_pView, m_nKind, page.m_Block.data());
    const ElementTab* tab = ElementTabOf(m_nKind);
    if (tab)
        m_pView->SetOperandComment(tab->pszKeyLetters + HexNumber(m_nNumber), page.m_strComment);
}

void CCoilParamDlg::ShowRefusal(const CString& text)
{
    MessageBox(text, LoadedText(IDS_CHECK_TITLE), MB_OK | MB_ICONINFORMATION);
}
