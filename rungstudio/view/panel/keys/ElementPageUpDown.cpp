// Up and Down on the element pages: the program editor's element page, the
// parameter list and the element edit page. With the second function, or
// while the name is being chosen, they choose the element shown; the page
// is drawn again from the element's stored record. Otherwise they move
// between the page's fields or step the one being edited.
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/keys/ElementPageView.h"

#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

namespace {

constexpr int kMenus = 2;
constexpr int kListPage = 2;
constexpr int kLabelledPage = 3;
constexpr int kBrowsingFields = 3;
constexpr int kEditingField = 4;
constexpr int kChoosingElement = 5;
constexpr int kColumns = 16;
// The page marker of the two-page elements, the page's last cell.
constexpr int kPageMarkerCell = 63;
constexpr int kModelHasDataLinks = 0x20;
constexpr int kModelHasPwm = 0x04;
constexpr int kSmallCapacity = 1;

// An element name as the page shows it: the first letter of a two-letter
// kind (blank for one letter) and the kind letter.
struct ElementName {
    char first;
    char letter;
    bool operator==(const ElementName& other) const { return first == other.first && letter == other.letter; }
};

constexpr ElementName kTimer{' ', 'T'};
constexpr ElementName kCounter{' ', 'C'};
constexpr ElementName kClock{' ', 'R'};
constexpr ElementName kCompare{' ', 'G'};
constexpr ElementName kHmi{' ', 'H'};
constexpr ElementName kDataLink{' ', 'L'};
constexpr ElementName kPwm{' ', 'P'};
constexpr ElementName kShift{' ', 'S'};
constexpr ElementName kAddSub{'A', 'S'};
constexpr ElementName kMulDiv{'M', 'D'};
constexpr ElementName kPid{'P', 'I'};
constexpr ElementName kMux{'M', 'X'};
constexpr ElementName kRamp{'A', 'R'};
constexpr ElementName kModbus{'M', 'U'};

// Where the element's name stands: the kind letter's cell; the first letter
// is left of it, the number's two digits right of it.
int NameLetterCell(int page)
{
    return page == kLabelledPage ? 13 : 2 * kColumns + 13;
}

bool IsTwoPageKind(const ElementName& name)
{
    return name == kPid || name == kMux || name == kRamp || name == kModbus;
}

struct ElementChoice {
    CQM5LADDERView& view;
    CLadderRelayPanel& panel;
    int page;

    int LetterCell() const { return NameLetterCell(page); }
    ElementName Shown() const
    {
        const int* cells = view.m_anLcdGlyph;
        return {GlyphToChar(cells[LetterCell() - 1]), GlyphToChar(cells[LetterCell()])};
    }
    int Number() const
    {
        const int* cells = view.m_anLcdGlyph;
        const int high = HexDigitValue(GlyphToChar(cells[LetterCell() + 1]));
        const int low = HexDigitValue(GlyphToChar(cells[LetterCell() + 2]));
        return high < 0 || low < 0 ? -1 : high * 16 + low;
    }
    bool Compact() const { return view.m_nCapacityMode == kSmallCapacity; }
    int ModelCode() const
    {
        const CQM5LADDERDoc* doc = view.GetDocument();
        return doc ? doc->m_nModelCode : 0;
    }
    void PutBackCursorGlyph() const
    {
        const int cursor = view.m_nLcdCursor;
        if (cursor >= 0 && cursor < CQM5LADDERView::kLcdCells)
            view.m_anLcdGlyph[cursor] = view.m_nCursorGlyph;
    }
    void Draw(const ElementName& name, int number) const
    {
        if (page == kLabelledPage)
            panel.BuildBlockEditPage(name.first, name.letter, number);
        else
            panel.BuildBlockParamPage(name.first, name.letter, number);
    }
    void CursorOn(int cell) const
    {
        view.m_nLcdCursor = cell;
        if (cell >= 0 && cell < CQM5LADDERView::kLcdCells)
            view.m_nCursorGlyph = view.m_anLcdGlyph[cell];
    }
};

// The kinds a page chooses from, in the order Up takes them.
int KindCycle(const ElementChoice& choice, ElementName* kinds)
{
    int count = 0;
    kinds[count++] = kTimer;
    kinds[count++] = kCounter;
    kinds[count++] = kClock;
    kinds[count++] = kCompare;
    if (choice.page == kListPage) {
        kinds[count++] = kHmi;
        if (choice.ModelCode() & kModelHasDataLinks)
            kinds[count++] = kDataLink;
        if (choice.ModelCode() & kModelHasPwm)
            kinds[count++] = kPwm;
        if (!choice.Compact())
            kinds[count++] = kShift;
    }
    if (choice.Compact())
        return count;
    for (const ElementName& name : {kAddSub, kMulDiv, kPid, kMux, kRamp, kModbus})
        kinds[count++] = name;
    return count;
}

// What choosing the next kind does to the second-page flag: 1 set, 0
// cleared, -1 left as the drawing leaves it.
int AltFieldAfterKindStep(int page, const ElementName& from, const ElementName& to, bool up)
{
    if (page == kLabelledPage) {
        if ((up && from == kMulDiv && to == kPid) || (!up && from == kTimer && to == kModbus))
            return 1;
        if ((up && from == kRamp && to == kModbus) || (!up && from == kRamp && to == kMux))
            return 0;
        return -1;
    }
    if ((up && from == kPid && to == kMux) || (up && from == kRamp && to == kModbus)
        || (!up && from == kRamp && to == kMux) || (!up && from == kTimer && to == kModbus))
        return 0;
    return -1;
}

void StepKind(const ElementChoice& choice, bool up)
{
    ElementName kinds[16];
    const int count = KindCycle(choice, kinds);
    const ElementName from = choice.Shown();
    int index = 0;
    while (index < count && !(kinds[index] == from))
        ++index;
    if (index == count)
        return;
    const ElementName to = kinds[(index + (up ? 1 : count - 1)) % count];
    const bool keepsMarker = choice.page == kLabelledPage && up && from == kMulDiv && to == kPid;
    if (IsTwoPageKind(to) && !keepsMarker)
        choice.view.m_anLcdGlyph[kPageMarkerCell] = LcdGlyph::Blank;
    choice.Draw(to, 1);
    const int altField = AltFieldAfterKindStep(choice.page, from, to, up);
    if (altField >= 0)
        choice.view.m_bAltField = altField;
    choice.CursorOn(choice.LetterCell());
}

// The kind's largest element number.
int LastNumber(const ElementChoice& choice, const ElementName& name)
{
    if (name == kDataLink)
        return 8;
    if (name == kPwm)
        return choice.Compact() ? 1 : 2;
    if (choice.Compact() || IsTwoPageKind(name))
        return 0x0F;
    if (name == kShift)
        return 1;
    return 0x1F;
}

void StepNumber(const ElementChoice& choice, bool up)
{
    const ElementName name = choice.Shown();
    const int number = choice.Number();
    if (number < 0)
        return;
    const int last = LastNumber(choice, name);
    int next = up ? number + 1 : number - 1;
    if (next > last)
        next = 1;
    if (next < 1)
        next = last;
    choice.Draw(name, next);
    choice.CursorOn(choice.LetterCell() + 2);
}

// The second function steps the element's number from any field; the
// cursor goes to the name's kind letter.
void StepElementFromAnyField(const ElementChoice& choice, bool up)
{
    CQM5LADDERView& v = choice.view;
    choice.PutBackCursorGlyph();
    v.m_nLcdCursor = choice.LetterCell();
    choice.panel.StepElementNumber(up ? 1 : 0);
    if (choice.page == kLabelledPage)
        v.m_anLcdGlyph[kPageMarkerCell] = LcdGlyph::Blank;
    const int number = choice.Number();
    if (number >= 0)
        choice.Draw(choice.Shown(), number);
    choice.CursorOn(choice.LetterCell());
}

// Edit state 5: the kind letter or the number's low digit under the cursor.
void ChooseElement(const ElementChoice& choice, bool up)
{
    const int cursor = choice.view.m_nLcdCursor;
    choice.PutBackCursorGlyph();
    if (cursor == choice.LetterCell())
        StepKind(choice, up);
    else if (cursor == choice.LetterCell() + 2)
        StepNumber(choice, up);
    else
        choice.CursorOn(cursor);
}

} // namespace

bool CLadderRelayPanel::ElementPageKeyUpDown(bool bUp)
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelMode != kMenus)
        return false;
    const int page = v.m_nPanelPage;
    const ElementChoice choice{v, *this, page};
    const bool choosingPage = page == kListPage || page == kLabelledPage;
    if (choosingPage && v.m_bPanelShift) {
        StepElementFromAnyField(choice, bUp);
        return true;
    }
    if (choosingPage && v.m_nPanelEdit == kChoosingElement) {
        ChooseElement(choice, bUp);
        return true;
    }
    if (v.m_nPanelEdit != kBrowsingFields && v.m_nPanelEdit != kEditingField)
        return false;
    // The name cells must show the element before the page is read.
    choice.PutBackCursorGlyph();
    const std::optional<ElementPageView> shown = ElementPageOnScreen(v, *this);
    if (!shown)
        return false;
    if (v.m_nPanelEdit == kBrowsingFields)
        MoveToElementField(*shown, bUp);
    else
        StepElementField(*shown, bUp);
    return true;
}
