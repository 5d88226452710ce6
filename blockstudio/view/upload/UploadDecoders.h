#pragma once
// What the upload's decoders share beside the view's members.
#include "core/CString.h"
#include "protocol/CharacterPoints.h"

#include <vector>

class COperandFamily;
class CTamblePCView;

// The operand names the decoded records drive or read, kept from an
// upload's start to its end for the coil blocks made last.
extern std::vector<CString> g_DecodedCoilNames;


// The logic block of a record's kind character ('1'-'9', 'A'; 'B' the
// truth table, which only relays of newer firmware keep); nullptr for none.
struct UploadLogicKind {
    char kind;
    int type;
    int pinCount;
};
const UploadLogicKind* FindLogicKind(char kind, bool withTruthTable);

// The operand block of an "OR" reply's family letter and the table family
// it books; nullptr for another letter.
struct UploadCoilKind {
    char family;
    int type;
    int pinCount;
    int operands;
};
const UploadCoilKind* FindCoilKind(char family);

// The family of the operand table of the view's document; nullptr when it
// has none.
COperandFamily* UploadFamily(CTamblePCView& view, int family);
// One number of the family taken: its free count lower, its flag set and,
// with a name, the family's name for the number.
void BookOperand(COperandFamily& family, int number, const CString& name);
