// The "OW" frames of the download for older firmware: coils, data links,
// text screens, PWM outputs and shift registers in their older layouts.
#include "view/transfer/COldProgramDownload.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "protocol/CRelayProtocol.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CRecordFields.h"
#include "view/transfer/OldInputSlots.h"
#include "view/transfer/OldScreenRows.h"

namespace {

// Integer division: cells beyond the last whole row are not sent.
constexpr int kScreenRows = CHMI::kCells / kOldScreenRowCells;
constexpr int kFirstRowAt = 14;
// Each stage takes ten bytes, the width and then the period: stage 0 fills 23-27 and 28-32, stage
// 1 starts at 33.
constexpr int kFirstPwmFieldAt = 23;
constexpr int kPwmFieldWidth = 5;

} // namespace

// Builds the item's frame in m_Frame and returns the command index to send it under. For a type
// without an older frame it returns 0 and leaves m_Frame alone.
int COldProgramDownload::EncodeOperand(const CItemBase& item)
{
    switch (item.m_nType) {
    case BlockType::Output:
    case BlockType::Marker:
    case BlockType::NMarker:
    case BlockType::YOutput: WriteOperandHead(item, 12, kOldCoilWrite); return kOldCoilWrite;
    case BlockType::DataLink: return EncodeDataLink(item);
    case BlockType::Hmi: return EncodeTextScreen(item);
    case BlockType::Pwm: return EncodePwm(item);
    case BlockType::Shift: return EncodeShift(item);
    default: return 0;
    }
}

// The order matters: the frame is started first, then blanks clear the input slots, then the
// connected inputs write over the blanks. Callers add their own fields afterwards. A lastBlank of
// 9 makes the range from 10 empty, so an unconnected input keeps what StartFrame left there.
void COldProgramDownload::WriteOperandHead(const CItemBase& item, int lastBlank, int commandIndex)
{
    StartFrame("OW");
    CRecordFields fields(m_Frame);
    fields.Text(7, 9, item.m_strName);
    fields.Blanks(10, lastBlank);
    m_View.m_RecordBuilder.FillOldInputSlots(item, item.m_strName, m_Frame, commandIndex);
}

int COldProgramDownload::EncodeDataLink(const CItemBase& item)
{
    static const char kFamilies[] = "IXQYMN";
    const auto& link = static_cast<const CLink&>(item);
    WriteOperandHead(item, 9, kOldDataLinkWrite);
    CRecordFields fields(m_Frame);
    fields.Hex(13, link.m_nMode + 1);
    fields.Hex(14, link.m_nCount);
    // sizeof counts the closing zero, so 7 - 1 leaves the indexes 0 to 5 for the six letters. With
    // a family outside them byte 15 stays as StartFrame left it.
    if (link.m_nFamily >= 0 && link.m_nFamily < int(sizeof kFamilies) - 1)
        fields.Char(15, kFamilies[link.m_nFamily]);
    fields.Hex(17, link.m_nFirst);
    fields.TwoDigits(18, link.m_nLinkBit);
    return kOldDataLinkWrite;
}

int COldProgramDownload::EncodeTextScreen(const CItemBase& item)
{
    const auto& screen = static_cast<const CHMI&>(item);
    WriteOperandHead(item, 9, kOldTextScreenWrite);
    CRecordFields(m_Frame).Hex(13, screen.m_nShowFlag + 1);
    for (int row = 0; row < kScreenRows; ++row) {
        // The cast comes before the addition so that the offset counts bytes. Source and frame
        // advance by different steps, cells per row in one and bytes per converted row in the
        // other.
        ConvertOldScreenRow(reinterpret_cast<const BYTE*>(screen.m_chText) + row * kOldScreenRowCells,
                            m_Frame + kFirstRowAt + row * kOldScreenRowBytes);
    }
    return kOldTextScreenWrite;
}

// The stage selection and the eight stages' widths and periods.
int COldProgramDownload::EncodePwm(const CItemBase& item)
{
    const auto& pwm = static_cast<const CPWM&>(item);
    WriteOperandHead(item, 21, kOldPwmWrite);
    CRecordFields fields(m_Frame);
    // A stage of -1 is sent as '1', the same as stage 0; adding 1 to it would give '0'. Stage 7
    // gives '8'.
    fields.Char(22, pwm.m_nStage == -1 ? '1' : CRelayProtocol::NibbleToHex(pwm.m_nStage + 1));
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        const int at = kFirstPwmFieldAt + 2 * kPwmFieldWidth * stage;
        // Five digits are reserved for each number, so a change of kPwmFieldWidth moves all the
        // fields behind the first.
        fields.Decimal(at, at + kPwmFieldWidth - 1, pwm.m_nWidth[stage]);
        fields.Decimal(at + kPwmFieldWidth, at + 2 * kPwmFieldWidth - 1, pwm.m_nPeriod[stage]);
    }
    return kOldPwmWrite;
}

int COldProgramDownload::EncodeShift(const CItemBase& item)
{
    const auto& shift = static_cast<const CShift&>(item);
    WriteOperandHead(item, 15, kOldShiftWrite);
    CRecordFields fields(m_Frame);
    // Written after the input slots, so bytes 16 and 17 hold the family and the bit count whatever
    // the inputs wrote. Any family other than 0 is sent as Y.
    fields.Char(16, shift.m_nFamily == 0 ? 'Q' : 'Y');
    fields.Hex(17, shift.m_nBits);
    return kOldShiftWrite;
}
