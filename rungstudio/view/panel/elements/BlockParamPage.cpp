// The parameter page of one function element drawn as a block: the box,
// the element's inputs, name and outputs around it and its values inside,
// its settings or, while the program runs, its running values.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/elements/BlockPageKinds.h"

namespace {

using KindWriter = int (*)(BlockPage&);

// The page of an element by its name's last letter and the one before it;
// nullptr for a letter without a page.
KindWriter WriterOf(char prefix, char kind)
{
    switch (kind) {
    case 'T': return BlockPageKinds::Timer;
    case 'C': return BlockPageKinds::Counter;
    case 'G': return BlockPageKinds::Compare;
    case 'H': return BlockPageKinds::Hmi;
    case 'L': return BlockPageKinds::DataLink;
    case 'P': return BlockPageKinds::Pwm;
    case 'D': return BlockPageKinds::MulDiv;
    case 'I': return BlockPageKinds::Pid;
    case 'X': return BlockPageKinds::Mux;
    case 'U': return BlockPageKinds::Modbus;
    case 'R':
        return prefix == 'D' ? BlockPageKinds::DataRegister
               : prefix == 'A' ? BlockPageKinds::Ramp
                               : BlockPageKinds::Clock;
    case 'S': return prefix == 'A' ? BlockPageKinds::AddSub : BlockPageKinds::Shift;
    default: return nullptr;
    }
}

} // namespace

void CLadderRelayPanel::BuildBlockParamPage(char prefix, char kind, int number)
{
    BuildBlockPage(prefix, kind, number, m_view.m_bMonitoring || m_view.m_bSimulating);
}

void CLadderRelayPanel::BuildBlockSettingsPage(char prefix, char kind, int number)
{
    BuildBlockPage(prefix, kind, number, false);
}

void CLadderRelayPanel::BuildBlockPage(char prefix, char kind, int number, bool live)
{
    CQM5LADDERView& v = m_view;
    const int origin = v.m_bListPage ? 0 : BlockPageCells::kColumns * v.m_nLcdTopLine;
    if (origin < 0 || origin + BlockPageCells::kCells > CQM5LADDERView::kLcdCells)
        return;
    BlockPage page{v, *this, BlockPageCells(v.m_anLcdGlyph + origin), origin, number, live};
    page.cells.Clear();
    page.cells.DrawBox();
    // Only the two-page elements set it again.
    v.m_bAltField = 0;
    const KindWriter writer = WriterOf(prefix, kind);
    // A number outside the kind's table has no record: the page keeps only
    // its box, and the cursor stays.
    const int cursor = writer ? writer(page) : -1;
    if (cursor >= 0)
        v.m_nLcdCursor = origin + cursor;
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}
