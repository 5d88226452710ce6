// The blocks the relay's program needs but sends no record for: the
// sources its records name (inputs, analog inputs, keys, constants, fast
// inputs) and the coils they drive. Each is booked in the document's
// operand table and gets its connection points.
#include "view/upload/UploadDecoders.h"

#include "view/CTamblePCView.h"
#include "view/monitor/ElementIndex.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CItemBase.h"
#include "blocks/PinLayout.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each block made moves the next one down by this much, so the sources stand in a column.
constexpr int kSourceRowStep = 50;

// The operand numbers the source rows take from their names.
int DecimalAfter(const CString& name, int skip)
{
    // atoi stops at the first character that is no digit and gives 0 when there is none: "Ai03"
    // with skip 2 gives 3.
    return atoi(name.Mid(skip).c_str());
}

// A source row: the name's prefix, the family it books, the least free
// count it needs, the block and where its number stands in the name.
struct SourceRow {
    const char* prefix;
    int family;
    // The test is m_nFree >= leastFree, so a row with 0 still books when the count stands at 0,
    // while a row with 1 refuses.
    int leastFree;
    int type;
    int pinCount;     // 0: the factory's count
    bool analogColumn;
    int (*number)(const CString& name);
};

int AfterTwo(const CString& name) { return DecimalAfter(name, 2); }
int ElementIndex(const CString& name) { return ParseElementIndex(name); }

const SourceRow kSourceRows[] = {
    { "Ai", CResourceTable::FAMILY_AI, 0, BlockType::AnalogInput, 0, true, AfterTwo },
    { "V", CResourceTable::FAMILY_V, 0, BlockType::VInput, 0, true, AfterTwo },
    { "I", CResourceTable::FAMILY_I, 0, BlockType::Input, 0, false, ElementIndex },
    { "X", CResourceTable::FAMILY_X, 0, BlockType::XInput, 0, false, ElementIndex },
    { "Z", CResourceTable::FAMILY_Z, 0, BlockType::ZInput, 0, false, ElementIndex },
    { "AT", CResourceTable::FAMILY_AT, 1, BlockType::AtInput, 1, false, ElementIndex },
    { "AQ", CResourceTable::FAMILY_AQ, 1, BlockType::AqOutput, 2, false, ElementIndex },
};

// The record names the analog input "A01"; its block is "Ai01".
CString SourceBlockName(const CString& source)
{
    // The rename comes before the search by name, so a second pin naming "A01" finds the "Ai01"
    // already made. "AT01" passes unchanged, as its second character is no '0'.
    if (source.Left(2) == "A0")
        return "Ai0" + source.Right(1);
    return source;
}

// The name must not be empty, since its first character is read at once. "AT01" gives "AT" and
// "I01" gives "I"; "B012" gives "B", which no source row has, so a block named as a source is not
// created here.
CString SourcePrefix(const CString& name)
{
    if (name[0] != 'B' && name.GetLength() == 4)
        return name.Left(2);
    return name.Left(1);
}

// Label "0" the output, inputs "1" on, where the block's layout puts them.
void AppendDecodedPoints(CTamblePCView& view, const CItemBase& block, int inputs)
{
    // Read once before the loop, because every Append may raise it. With 20 as the largest number,
    // a block with one input gets 21 for its output and 22 for the input.
    const int largest = view.m_Pins.GetMaxPinNumber();
    for (int k = 0; k <= inputs; ++k) {
        const PinPlace place = PinPlaceOf(block, k == 0, k);
        CPin pin;
        pin.m_nNumber = largest + k + 1;
        pin.m_strOwner = block.m_strName;
        pin.m_strLabel.Format("%d", k);
        pin.m_nDirection = k == 0 ? 1 : 0;
        pin.m_nX = place.x;
        pin.m_nY = place.y;
        view.m_Pins.Append(pin);
    }
}

// A block of the type named name at (x, y), listed, with its points.
CItemBase* AddDecodedBlock(CTamblePCView& view, int type, const CString& name, int pinCount, int x,
                           int y, int inputs)
{
    CItemBase* block = view.CreateItem(type);
    // Without a block nothing is listed and no points are made; the callers then leave their count
    // of created blocks as it was.
    if (!block)
        return nullptr;
    block->m_nType = type;
    block->m_strName = name;
    if (pinCount > 0)
        block->m_nPinCount = pinCount;
    block->m_nX = x;
    block->m_nY = y;
    view.m_Items.Append(block);
    // The points come last, because they copy the block's name as their owner and take their
    // places from its layout.
    AppendDecodedPoints(view, *block, inputs);
    return block;
}

} // namespace

// Null when the view has no document or the document no operand table, so callers test the result
// before they book.
COperandFamily* UploadFamily(CTamblePCView& view, int family)
{
    CTamblePCDoc* doc = view.GetDocument();
    CResourceTable* table = doc ? doc->m_pResourceTable.get() : nullptr;
    return table ? &table->GetFamily(family) : nullptr;
}

// Takes one operand off the free count and marks its number used. It does not ask whether the
// number was used before, so a caller that cares must test first. Numbers count from 1: number 3
// puts its name in entry 2. An empty name, or a number outside the list, leaves the names alone.
void BookOperand(COperandFamily& family, int number, const CString& name)
{
    --family.m_nFree;
    family.SetUsed(number, TRUE);
    if (!name.IsEmpty() && number >= 1 && number <= int(family.m_names.size()))
        family.m_names[size_t(number - 1)] = name;
}

// Walks the pins' source names and makes one block for each name that has none yet. It needs the
// pins of the decoded records in place, since their m_strSource is all it reads.
void CProgramUpload::CreateDecodedSourceBlocks()
{
    int created = 0;
    // The loop appends pins to the list it walks, so it goes by index and reads the count afresh
    // each time. The added pins are visited too, but they were given no source name.
    for (int i = 0; i < m_View.m_Pins.m_nCount && i < int(m_View.m_Pins.m_pins.size()); ++i) {
        const CString name = SourceBlockName(m_View.m_Pins.m_pins[size_t(i)].m_strSource);
        // Blocks from records and blocks made earlier in this loop are both found here, so a
        // source used by several inputs is created once.
        if (name.IsEmpty() || m_View.m_Items.FindByName(name))
            continue;
        const CString prefix = SourcePrefix(name);
        for (const SourceRow& row : kSourceRows) {
            if (prefix != row.prefix)
                continue;
            COperandFamily* family = UploadFamily(m_View, row.family);
            const int number = row.number(name);
            // An AQ output is also refused when its number is already booked; the other rows look
            // at the free count alone.
            const bool free = family && family->m_nFree >= row.leastFree
                && !(row.type == BlockType::AqOutput && family->IsUsed(number));
            if (free) {
                BookOperand(*family, number, name);
                // Analog sources start a column of their own at (300, 300).
                const int origin = row.analogColumn ? 300 : 100;
                // An AQ output has an input "1" beside its output "0"; the other sources have the
                // output only.
                const int inputs = row.type == BlockType::AqOutput ? 1 : 0;
                // The origin serves for both x and y: after two created blocks an analog source
                // goes to (300, 400), any other row's to (100, 200).
                CItemBase* block = AddDecodedBlock(m_View, row.type, name, row.pinCount, origin,
                                                   origin + kSourceRowStep * created, inputs);
                auto* aq = dynamic_cast<CAQ*>(block);
                // "AQ02" takes m_anAqSetting[1]. The range test keeps the index within the four
                // settings, and the cast gives null for other blocks and for a failed creation.
                const int channel = atoi(name.Right(2).c_str());
                if (aq && channel >= 1 && channel <= 4)
                    aq->m_nOutput = m_anAqSetting[channel - 1];
                created += block ? 1 : 0;
            }
            // Each prefix has one row, so the search ends here whether the block was made or
            // refused.
            break;
        }
        // The names handled below match no source row, so a name is never created twice in one
        // pass.
        const CString head = name.Left(2);
        const int y = 100 + kSourceRowStep * created;
        if (head == "HS") {
            COperandFamily* family = UploadFamily(m_View, CResourceTable::FAMILY_HSI);
            if (!family || family->m_nFree < 1) {
                // CUploadSteps::End shows its message when this is set; the loop goes on with the
                // next pin.
                m_bElementUnavailable = 1;
                continue;
            }
            // The number follows the four characters "HS-I": "HS-I01" books number 1.
            BookOperand(*family, DecimalAfter(name, 4), name);
            created += AddDecodedBlock(m_View, BlockType::HighSpeedInput, name, 0, 100, y, 0) ? 1 : 0;
        } else if (head == "Hi" || head == "Lo") {
            const int type = head == "Hi" ? BlockType::High : BlockType::Low;
            // The two constants belong to no operand family, so nothing is booked for them.
            created += AddDecodedBlock(m_View, type, name, 1, 100, y, 0) ? 1 : 0;
        }
    }
}

// Makes blocks for the coils that were only named as sources. Names that already have a block are
// dropped first, so this must run after the coil records have been placed.
void CProgramUpload::CreateDecodedCoilBlocks()
{
    auto& names = g_DecodedCoilNames;
    // This test is made once, before any block is added below, so the list must hold each name
    // only once.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const CString& name) { return m_View.m_Items.FindByName(name) != nullptr; }),
                names.end());
    static const struct {
        char letter;
        int family;
        int type;
        bool stopsWhenExhausted;
    } kCoils[] = {
        { 'Q', CResourceTable::FAMILY_Q, BlockType::Output, true },
        { 'Y', CResourceTable::FAMILY_Y, BlockType::YOutput, true },
        { 'M', CResourceTable::FAMILY_M, BlockType::Marker, false },
        { 'N', CResourceTable::FAMILY_N, BlockType::NMarker, false },
    };
    for (const CString& name : names) {
        const auto coil = std::find_if(std::begin(kCoils), std::end(kCoils),
                                       [&](const auto& row) { return !name.IsEmpty() && name[0] == row.letter; });
        // An empty name, or one that begins with another letter, is no coil and is passed over.
        if (coil == std::end(kCoils))
            continue;
        COperandFamily* family = UploadFamily(m_View, coil->family);
        // Leaves the whole function, so later names get no block either, whatever their family.
        // Markers have no such stop.
        if (family && coil->stopsWhenExhausted && family->m_nFree < 0)
            return;
        // The empty name books the number but leaves the family's list of names as it is.
        if (family)
            BookOperand(*family, ParseElementIndex(name), CString());
        // All these coils are put at the same place, (100, 200), with output "0" and input "1".
        AddDecodedBlock(m_View, coil->type, name, 2, 100, 200, 1);
    }
}
