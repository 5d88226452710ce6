// Double-click editing: the row comment dialog on a comment line, the
// contact operand dialog on a contact cell and the element dialog on the
// coil cell. The placing tools open the same two cell editors.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"

#include "rungstudio_edit_ids.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

const int kBlankCoilKind = 25;

// The letter a contact tool presets; 0 for a tool without one.
char ContactToolLetter(int tool)
{
    static const char kLetters[] = "\0IXZQYMTCRGDHPL";
    if (tool >= 1 && tool <= 14)
        return kLetters[tool];
    return tool == kKindMarker2 ? 'N' : '\0';
}

int CoilCellKind(char first, char letter)
{
    if (letter == ' ' || letter == '\0')
        return kBlankCoilKind;
    return ElementKindFromName(first, letter);
}

// The function character and letter a kind writes into the coil cell; the
// first is 0 where the function character returned by the dialog stands.
struct CoilLetters {
    int nKind;
    char first;
    char letter;
};

const CoilLetters kCoilLetters[] = {
    {kKindOutput, 0, 'Q'},   {kKindExtOutput, 0, 'Y'}, {kKindMarker, 0, 'M'},  {kKindTimer, 0, 'T'},
    {kKindCounter, 0, 'C'},  {kKindClock, 0, 'R'},     {kKindCompare, 0, 'G'}, {kKindHmi, 0, 'H'},
    {kKindPwm, 0, 'P'},      {kKindDataLink, 0, 'L'},  {kKindMarker2, 0, 'N'}, {kKindAddSub, 'A', 'S'},
    {kKindRamp, 'A', 'R'},   {kKindMulDiv, 'M', 'D'},  {kKindMux, 'M', 'X'},   {kKindModbus, 'M', 'U'},
    {kKindPid, 'P', 'I'},    {kKindDataReg, 'D', 'R'}, {kKindShift, 0, 'S'},
};

BOOL CommentTextsDiffer(const RowCommentTexts& before, const RowCommentTexts& after)
{
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        if (before.lines[i] != after.lines[i])
            return TRUE;
    return FALSE;
}

} // namespace

void CQM5LADDERView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    (void)nFlags;
    EditCellAt(point + GetScrollPosition());
}

void CQM5LADDERView::EditCellAt(CPoint logical)
{
    if (m_bPanelMode || m_nTool > 0)
        return;
    if (m_bSelectMode && IsInGridArea(logical))
        ShowCursorResource(IDC_LADDER_SELECT);
    const int x0 = GridOriginX();
    const int right = x0 + (m_nRowFormat == 0 ? 414 : 662);
    if (logical.x < x0 - 20 || logical.x > right || logical.y < 20)
        return;
    const int line = GridLineAt(logical.y);
    if (line >= m_nLineCount)
        return;
    if (IsCommentLine(line)) {
        EditCommentLine(line);
        return;
    }
    const int pos = HitTestCell(logical.x, logical.y);
    if (pos < 0)
        return;
    const BOOL running = m_bSimulating || m_bMonitoring;
    if ((pos + kCellWidth) % g_RowWidth == 0) {
        if (running && m_Text[pos + 1] == ' ')
            return;
        OnEditElement(pos);
        RebuildUsageTables();
    } else if (!running) {
        EditContact(pos);
    }
    RebuildAddressUsage();
    RebuildUsageTables();
    RefreshScrollSizes();
}

// A changed text is an edit like any other: one undo step, and the
// document marked modified so the change is not lost at closing.
void CQM5LADDERView::EditCommentLine(int line)
{
    RowCommentTexts given;
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        given.lines[i] = CString(m_CommentText[line][i]);
    RowCommentTexts texts = given;
    if (!m_pCellDialogs->EditRowComment(this, texts))
        return;
    std::memset(m_CommentText[line], 0, sizeof m_CommentText[line]);
    for (int i = 0; i < kCommentTextsPerLine; ++i) {
        const size_t length = std::min(size_t(texts.lines[i].GetLength()), size_t(kCommentTextSize - 1));
        std::memcpy(m_CommentText[line][i], texts.lines[i].c_str(), length);
    }
    MoveCursorEntry(0, 1, FALSE);
    RefreshScrollSizes();
    if (CommentTextsDiffer(given, texts)) {
        PushUndoSnapshot();
        MarkDocumentModified();
    }
}

void CQM5LADDERView::EditContact(int pos)
{
    ContactExchange contact;
    contact.nZSetting = m_bKeysAsInputs;
    if (m_bSelectMode) {
        std::memcpy(contact.cell, m_Text + pos, kCellWidth);
    } else if (const char letter = ContactToolLetter(m_nTool)) {
        const char preset[kCellWidth] = {letter, '0', '1', kConnectorWire};
        std::memcpy(contact.cell, preset, kCellWidth);
    }
    if (!m_pCellDialogs->EditContactOperand(this, contact))
        return;
    MarkDocumentModified();
    std::memcpy(m_Text + pos, contact.cell, 3);
    if (m_Link[pos + 2] != kLinkToRowAbove) {
        m_Text[pos + 3] = contact.cell[3];
        m_Link[pos] = m_Link[pos + 1] = 0;
    }
    const char letter = contact.cell[0];
    if (letter == 'Z' || letter == 'z')
        m_bKeysAsInputs = contact.nZSetting;
    // A negated contact names the same operand as a normal one.
    const char named = char(std::toupper(static_cast<unsigned char>(letter)));
    const char key[] = {named, named, contact.cell[1], contact.cell[2], '\0'};
    SetOperandComment(CString(key), contact.comment);
    RebuildAddressUsage();
    int column = 0;
    int line = 0;
    if (!FindCursor(&column, &line))
        return;
    MoveCursorEntry(2, 0, FALSE);
    PushUndoSnapshot();
}

void CQM5LADDERView::OnEditElement(int pos)
{
    auto exchange = std::make_unique<ElementExchange>();
    ElementExchange& element = *exchange;
    if (!StartElementExchange(pos, element))
        return;
    m_bElementDialogOpen = TRUE;
    const BOOL accepted = m_pCellDialogs->EditElement(this, element);
    m_bElementDialogOpen = FALSE;
    if (!accepted)
        return;
    MarkDocumentModified();
    // A running program keeps its elements: the dialog's parameters apply,
    // the coil it names does not change.
    if (!IsProgramRunning())
        WriteCoilCell(pos, element.nKind, element.nFunctionChar, element.nNumber);
    int column = 0;
    int line = 0;
    if (!FindCursor(&column, &line))
        return;
    const int coilColumn = m_nRowFormat == 0 ? 6 : 10;
    if (column != coilColumn || line != m_nLineCount - 1) {
        SetCursor(0, line + 1);
        ++line;
    }
    ScrollLineIntoView(line);
    PushUndoSnapshot();
    RebuildAddressUsage();
    RebuildUsageTables();
}

// What the element dialog starts from. A tool names a new element, which a
// model without P or L and MU cannot have; editing an existing cell shows
// what it holds.
BOOL CQM5LADDERView::StartElementExchange(int pos, ElementExchange& element)
{
    const char first = m_Text[pos];
    const char letter = m_Text[pos + 1];
    element.pDoc = GetDocument();
    element.nCellKind = CoilCellKind(first, letter);
    element.chCellLetter = letter;
    element.nCellNumber = std::max(HexPairValue(m_Text + pos + 2), 0);
    element.nRow = pos / g_RowWidth;
    if (m_nTool < 1) {
        element.nKind = element.nCellKind;
        element.nFunctionChar = BYTE(first);
        element.nNumber = element.nCellNumber;
    } else {
        const int modelCode = element.pDoc ? element.pDoc->m_nModelCode : 0;
        if (m_nTool == kKindPwm && !(modelCode & kModelHasPwm))
            return FALSE;
        if ((m_nTool == kKindDataLink || m_nTool == kKindModbus) && !(modelCode & kModelHasDataLink))
            return FALSE;
        element.nKind = m_nTool;
        element.nFunctionChar = kNormalCoilFunction;
        element.nNumber = 1;
    }
    PackElementParamArea(*this, element.abParamArea);
    return TRUE;
}

// A blank coil leaves the cell as it is.
void CQM5LADDERView::WriteCoilCell(int pos, int kind, int functionChar, int number)
{
    const CoilLetters* found = nullptr;
    for (const CoilLetters& entry : kCoilLetters)
        if (entry.nKind == kind)
            found = &entry;
    if (!found)
        return;
    char* cell = m_Text + pos;
    cell[0] = found->first ? found->first : char(functionChar);
    cell[1] = found->letter;
    if (kind == kKindShift)
        number = 1;
    static const char kHex[] = "0123456789ABCDEF";
    cell[2] = kHex[(number >> 4) & 0x0F];
    cell[3] = kHex[number & 0x0F];
}
