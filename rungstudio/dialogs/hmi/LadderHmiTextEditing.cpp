// Editing the shown screen at the cursor: a palette entry written there,
// with the fields and 16 x 16 glyph pairs it would break removed first, and
// the keys typed while the character palette is chosen.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "grid/HmiScreenFields.h"
#include "view/CQM5LADDERView.h"

#include "hmi/CHmiScreenReader.h"

namespace {

const int kNarrowCounterField = 4;
const int kWideCounterField = 6;

} // namespace

CHmiScreenEdit CLadderHmiTextDlg::ShownScreenEdit()
{
    return CHmiScreenEdit(m_abText[m_nScreen], m_anCellGlyph[m_nScreen],
                          [this](char high, char low) { return CounterFieldWidth(high, low); });
}

void CLadderHmiTextDlg::BlankCells(int first, int count)
{
    ShownScreenEdit().BlankCells(first, count);
}

void CLadderHmiTextDlg::RemoveLineField(int line)
{
    const BYTE* text = m_abText[m_nScreen];
    const int first = line * kColumns;
    const bool clockValue = text[first] == CHmiScreenReader::kParameterRow && text[first + 1] == 'R';
    if (!clockValue) {
        BlankCells(first, kColumns);
        return;
    }
    for (int other = 0; other < CHmiScreenReader::kRows; ++other) {
        const int start = other * kColumns;
        if (text[start] == CHmiScreenReader::kParameterRow && text[start + 1] == 'R')
            BlankCells(start, kColumns);
    }
}

// The line's whole-line field, or the phone number line, goes before
// anything else is written into the line.
void CLadderHmiTextDlg::RemoveWholeLineField(int line)
{
    const BYTE marker = m_abText[m_nScreen][line * kColumns];
    if (marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow)
        RemoveLineField(line);
    else if (marker == CHmiScreenReader::kShortText)
        BlankCells(0, kColumns);
}

// A counter's field is narrower in the gate-time mode; 0 for a counter the
// program has no record of.
int CLadderHmiTextDlg::CounterFieldWidth(char high, char low) const
{
    if (!m_pView)
        return 0;
    const BYTE* record = m_pView->m_CounterTable.Record(CharDigitValue(high) * 16 + CharDigitValue(low));
    if (!record)
        return 0;
    return record[1] >> 4 == kHmiGateTimeCounterMode ? kNarrowCounterField : kWideCounterField;
}

void CLadderHmiTextDlg::StoreEntry(int entry)
{
    CHmiScreenEdit edit = ShownScreenEdit();
    if (m_nPaletteMode == kCharacters) {
        edit.PutCharacter(m_nCursor, m_abCharCode[entry], m_anCharGlyph[entry]);
        return;
    }
    const bool stored = m_nPaletteMode == kFixedGlyphs ? edit.PutBuiltInGlyph(m_nCursor, entry, m_abFixedCode[entry])
                                                       : edit.PutUserGlyph(m_nCursor, entry);
    if (stored)
        ++m_nCursor;
}

void CLadderHmiTextDlg::WriteEntry(int entry, int width)
{
    const int line = m_nCursor / kColumns;
    const BYTE marker = m_abText[m_nScreen][line * kColumns];
    RemoveWholeLineField(line);
    if (marker != CHmiScreenReader::kParameterRow && marker != CHmiScreenReader::kCurrentRow)
        ShownScreenEdit().RemoveInlineFieldsAt(m_nCursor, width);
    ShownScreenEdit().RemoveSplitGlyphs(m_nCursor, width);
    StoreEntry(entry);
    m_nCursor = (m_nCursor + 1) % kCells;
    m_bModified = 1;
    RepaintLcd();
}

BOOL CLadderHmiTextDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_nPaletteMode == kCharacters
        && CHmiScreenEdit::IsTypingKey(UINT(pMsg->wParam))) {
        TypeKey(UINT(pMsg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CLadderHmiTextDlg::TypeKey(UINT key)
{
    for (const int entry : CHmiScreenEdit::TypedEntries(key))
        WriteEntry(entry, 1);
}
