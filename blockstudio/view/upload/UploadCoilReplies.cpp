// Operands from the replies of the newer upload: outputs, markers, text
// screens, data links, PWM outputs and shift registers from their "OR"
// records, analog outputs from their "PR" frames.
#include "view/upload/CUploadRecords.h"

#include "view/monitor/ElementIndex.h"
#include "view/upload/UploadDecoders.h"
#include "view/upload/UploadRecordFields.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/CItemBase.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "models/CResourceTable.h"

#include <cstring>

using namespace UploadField;

namespace {

// Builds operand blocks from the replies of the newer upload. DecodeCoil finds the operand's kind
// by its family letter, creates the block through Make, lets ReadFields fill in what that class
// carries, and books the number parsed from the name. DecodeAnalogOutput does the same for analog
// outputs, but may report a constant without making a block. Both return nullptr when there is
// nothing to place, and otherwise pass ownership to the caller.
constexpr int kTextAt = 15;
constexpr int kTableSlotsAt = 29;
constexpr int kSlotBytes = 6;

// The position in the list is the stored family: 'Y' is 3 in "IXQYMN" but 1 in "QYM". The test of
// letter is needed because strchr also finds the closing zero, which would turn a zero byte into
// an index past the last letter.
int FamilyIndex(char letter, const char* letters, int otherwise)
{
    const char* found = std::strchr(letters, letter);
    return letter && found ? int(found - letters) : otherwise;
}

// A PWM value slot: '0' and a constant, or an operand text from the flag
// byte on, whose kind and number it gives.
void ReadPwmSlot(const BYTE* r, int flag, int digits, int& value, int& kind)
{
    if (r[flag] == '0') {
        kind = kSourceConstant;
        value = Decimal(r, flag + 1, flag + digits);
        return;
    }
    // The zero-filled buffer is one byte longer than a slot, so the text stays terminated for up
    // to five digits, the most the callers pass.
    char text[kSlotBytes + 1] = {};
    std::memcpy(text, r + flag, size_t(digits + 1));
    kind = ParseOperandText(text, &value);
}

void ReadPwm(const BYTE* r, CPWM& pwm)
{
    pwm.m_nKind = Digit(r, 14);
    pwm.m_nOption = Digit(r, 15);
    // The other kinds carry one width and one period, the width a digit shorter, and keep the
    // point count they were made with. The pulse width kind has a table of stages and four points.
    if (pwm.m_nKind != CPWM::kPulseWidthKind) {
        ReadPwmSlot(r, 16, 4, pwm.m_nWidth[0], pwm.m_nWidthSource[0]);
        ReadPwmSlot(r, 21, 5, pwm.m_nPeriod[0], pwm.m_nPeriodSource[0]);
        return;
    }
    pwm.m_nPinCount = 4;
    pwm.m_nStage = r[16] - '1';
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        // A stage takes two slots of six bytes: stage 0 has its width at 29 and its period at 35,
        // stage 1 at 41 and 47.
        const int at = kTableSlotsAt + 2 * kSlotBytes * stage;
        ReadPwmSlot(r, at, 5, pwm.m_nWidth[stage], pwm.m_nWidthSource[stage]);
        ReadPwmSlot(r, at + kSlotBytes, 5, pwm.m_nPeriod[stage], pwm.m_nPeriodSource[stage]);
    }
}

void ReadFields(const BYTE* r, CItemBase& block)
{
    if (auto* screen = dynamic_cast<CHMI*>(&block)) {
        screen->m_nShowFlag = r[14] - '1';
        std::memcpy(screen->m_chText, r + kTextAt, CHMI::kCells);
    } else if (auto* link = dynamic_cast<CLink*>(&block)) {
        link->m_nMode = r[14] - '1';
        link->m_nCount = Digit(r, 15);
        // An unknown letter leaves the link's family as it was, whereas the shift register below
        // gets 3, one past its three letters.
        link->m_nFamily = FamilyIndex(char(r[16]), "IXQYMN", link->m_nFamily);
        link->m_nFirst = Hex2(r, 17);
        link->m_nLinkBit = TwoDigits(r, 20);
    } else if (auto* pwm = dynamic_cast<CPWM*>(&block)) {
        ReadPwm(r, *pwm);
    } else if (auto* shift = dynamic_cast<CShift*>(&block)) {
        shift->m_nBits = Digit(r, 18);
        shift->m_nFamily = FamilyIndex(char(r[19]), "QYM", 3);
        shift->m_nFirst = Hex2(r, 20);
    }
}

} // namespace

std::unique_ptr<CItemBase> CUploadRecords::DecodeCoil(const BYTE* r, char family)
{
    const UploadCoilKind* coil = FindCoilKind(family);
    // A blank at byte 10 means the operand is not used in the program. A shift register is skipped
    // only if byte 13 is blank too.
    const bool carriesNone = r[10] == ' ' && (family != 'S' || r[13] == ' ');
    if (!coil || carriesNone)
        return nullptr;
    std::unique_ptr<CItemBase> block = Make(coil->type, coil->pinCount);
    block->m_strName = CString(reinterpret_cast<const char*>(r) + 7, 3);
    ReadFields(r, *block);
    Book(coil->operands, ParseElementIndex(block->m_strName), block->m_strName);
    return block;
}

// The setting is written only for a constant, so the caller's value survives when byte 13 holds
// something else. A constant of 0 is reported through it but makes no block.
std::unique_ptr<CItemBase> CUploadRecords::DecodeAnalogOutput(const BYTE* r, int& setting)
{
    int value = 0;
    const bool constant = r[13] == '0';
    if (constant) {
        value = Decimal(r, 15, 19);
        setting = value;
        if (value == 0)
            return nullptr;
    }
    std::unique_ptr<CItemBase> block = Make(BlockType::AqOutput, 2);
    block->m_strName = CString(reinterpret_cast<const char*>(r) + 7, 4);
    // The cast relies on Make having created a CAQ for this type.
    if (constant)
        static_cast<CAQ&>(*block).m_nOutput = value;
    Book(CResourceTable::FAMILY_AQ, ParseElementIndex(block->m_strName), block->m_strName);
    return block;
}
