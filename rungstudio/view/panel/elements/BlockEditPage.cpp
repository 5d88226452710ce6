// The labelled parameter page of one function element: menu page 3 shows
// the program's elements one at a time this way. Elements with more values
// than three rows hold show two pages, one call after the other.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/elements/EditPageKinds.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

using KindWriter = int (*)(EditPage&);

constexpr int kMarkerCell = BlockPageCells::kCells - 1;
constexpr int kNoticeFirstCell = 33;

// The labelled page of an element by its name's last letter and the one
// before it; nullptr for a letter without one (H, L, P and any other).
KindWriter WriterOf(char prefix, char kind)
{
    switch (kind) {
    case 'C': return EditPageKinds::Counter;
    case 'D': return EditPageKinds::MulDiv;
    case 'G': return EditPageKinds::Compare;
    case 'I': return EditPageKinds::Pid;
    case 'R': return prefix == 'A' ? EditPageKinds::Ramp : EditPageKinds::Clock;
    case 'S': return EditPageKinds::AddSub;
    case 'T': return EditPageKinds::Timer;
    case 'U': return EditPageKinds::Modbus;
    case 'X': return EditPageKinds::Mux;
    default: return nullptr;
    }
}

} // namespace

namespace EditPageKinds {

void PutName(BlockPageCells& cells, const char* letters, int number)
{
    const int first = letters[1] ? 12 : 13;
    cells.PutText(0, first, letters);
    cells.PutHex(0, 14, number);
}

int PutNoParameters(EditPage& page, const char* letters)
{
    PutName(page.cells, letters, page.number);
    page.panel.WriteFixedLabel(kNoticeFirstCell - 1);
    return kNameCursor;
}

void PutLabel(BlockPageCells& cells, int row, const char* label)
{
    cells.PutText(row, 1, label);
    cells.At(row, 3) = LcdGlyph::Equals;
}

void PutPageMarker(EditPage& page)
{
    page.cells.At(3, 15) = page.secondPage ? ElementPageGlyph::kSecondPageMark : ElementPageGlyph::kFirstPageMark;
}

} // namespace EditPageKinds

void CLadderRelayPanel::BuildBlockEditPage(char prefix, char kind, int number)
{
    CQM5LADDERView& v = m_view;
    const bool secondPage = v.m_anLcdGlyph[kMarkerCell] == ElementPageGlyph::kFirstPageMark;
    EditPage page{v, *this, BlockPageCells(v.m_anLcdGlyph), number, v.m_bMonitoring || v.m_bSimulating, secondPage};
    page.cells.Clear();
    const KindWriter writer = WriterOf(prefix, kind);
    const int cursor = writer ? writer(page) : -1;
    if (cursor >= 0)
        v.m_nLcdCursor = cursor;
}
