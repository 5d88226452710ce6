// The upload's shared decoders: operand indexes of one character, constant inputs,
// the operand names that become coil blocks, and the booking of a block's numbers.
#include "view/upload/UploadDecoders.h"
#include "view/upload/CUploadDecoder.h"

#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "models/CResourceTable.h"

#include <algorithm>
#include <cstring>

// Holds what the decoders of both uploads share: the tables that turn a record's character into a
// block type, the reading of operand indexes and constant inputs, and the booking of numbers.
// Decoders look a kind up first, create and fill the block, and book it last. The list of names
// here is shared by the whole program and grows through RememberCoilName.
std::vector<CString> g_DecodedCoilNames;

namespace {

// The counts include the output: 4 is an output and three inputs, and Not with 2 has one input.
const UploadLogicKind kLogicKinds[] = {
    { '1', BlockType::And, 4 },     { '2', BlockType::AndEdge, 4 },  { '3', BlockType::Nand, 4 },
    { '4', BlockType::NandEdge, 4 }, { '5', BlockType::Or, 4 },       { '6', BlockType::Nor, 4 },
    { '7', BlockType::Xor, 3 },     { '8', BlockType::RSTrigger, 3 }, { '9', BlockType::Not, 2 },
    { 'A', BlockType::Pulse, 2 },   { 'B', BlockType::TruthTable, 5 },
};

const UploadCoilKind kCoilKinds[] = {
    { 'Q', BlockType::Output, 2, CResourceTable::FAMILY_Q },
    { 'Y', BlockType::YOutput, 2, CResourceTable::FAMILY_Y },
    { 'M', BlockType::Marker, 2, CResourceTable::FAMILY_M },
    { 'N', BlockType::NMarker, 2, CResourceTable::FAMILY_N },
    { 'H', BlockType::Hmi, 1, CResourceTable::FAMILY_H },
    { 'L', BlockType::DataLink, 1, CResourceTable::FAMILY_L },
    { 'P', BlockType::Pwm, 1, CResourceTable::FAMILY_P },
    { 'S', BlockType::Shift, 2, CResourceTable::FAMILY_S },
};

} // namespace

// Without truth tables 'B' is treated like an unknown kind, so the older upload reports it as a
// data error.
const UploadLogicKind* FindLogicKind(char kind, bool withTruthTable)
{
    for (const UploadLogicKind& entry : kLogicKinds) {
        if (entry.kind == kind)
            return entry.type == BlockType::TruthTable && !withTruthTable ? nullptr : &entry;
    }
    return nullptr;
}

const UploadCoilKind* FindCoilKind(char family)
{
    for (const UploadCoilKind& entry : kCoilKinds) {
        if (entry.family == family)
            return &entry;
    }
    return nullptr;
}

// Makes '1'-'9' and 'A' onward one unbroken row from 0: '9' gives 8, 'A' gives 9, 'F' gives 14.
// The cast keeps bytes above 0x7F from turning negative.
int CProgramUpload::OperandIndexFromChar(char c)
{
    const int code = static_cast<unsigned char>(c);
    return code >= 0x31 && code <= 0x3F ? code - 0x31 : code - 0x38;
}

// All constant inputs of one upload share the two constant blocks.
void CProgramUpload::AddConstantInputPin(CPin& pin, const CString& slotText)
{
    // Whatever is not "HHH" becomes the low constant, so callers must first make sure the text is
    // one of the two.
    pin.m_strSource = slotText == "HHH" ? "High001" : "Low001";
    m_View.m_Pins.Append(pin);
}

void CProgramUpload::RememberCoilName(const CString& name)
{
    // The empty test has to come first, since the next ones read the first character.
    if (name.IsEmpty() || name[0] == 'T' || name[0] == 'C' || name.Left(2) == "A0")
        return;
    if (std::find(g_DecodedCoilNames.begin(), g_DecodedCoilNames.end(), name) == g_DecodedCoilNames.end())
        g_DecodedCoilNames.push_back(name);
}

// Does nothing when the document has no table for the family.
void CUploadDecoder::Book(int family, int number, const CString& name) const
{
    if (COperandFamily* operands = UploadFamily(m_View, family))
        BookOperand(*operands, number, name);
}

// A twin flash timer occupies two numbers of its family, so its mode and second number must be
// filled in before this call.
void CUploadDecoder::BookNumbers(int family, int number, const CItemBase& block) const
{
    Book(family, number);
    const auto* timer = dynamic_cast<const CTimer*>(&block);
    if (timer && timer->m_nMode == CTimer::kTwinFlashMode)
        Book(family, timer->m_nNumber2);
}
