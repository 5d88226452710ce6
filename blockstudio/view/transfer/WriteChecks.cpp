// The checks of the Write command that keep a relay from receiving blocks
// or modes its firmware does not have.
#include "view/transfer/CWriteCommand.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "diagram/CItemList.h"
#include "fbd_transfer_ids.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"

#include <cstdlib>

namespace {

constexpr int kTimerTwoTimesMode = 6;
constexpr int kCounterLastMode = 8;  // the ninth mode, unknown before 2.6
constexpr int kPulseTrainKind = 2;
constexpr int kRampLevelMode = 2;
constexpr int kModbusNewFunction = 6;

// The name's characters after its first letter, as decimal (three digits)
// or hexadecimal (two digits) numbers.
int DecimalNameNumber(const CString& name)
{
    // "B123" gives 100 + 20 + 3 = 123. The name needs at least four characters, which
    // Firmware26Failure tests before it calls this.
    return 100 * HexDigitValue(name[1]) + 10 * HexDigitValue(name[2]) + HexDigitValue(name[3]);
}

// "M1F" gives 16 + 15 = 31, and "M10" gives 16, the first number above the limit of 15 used below.
// Characters 1 and 2 of the name are read without a length test here.
int HexNameNumber(const CString& name)
{
    return 16 * HexDigitValue(name[1]) + HexDigitValue(name[2]);
}

// The cast is unchecked, so the caller must have matched m_nType to Block first.
template <class Block>
const Block& As(const CItemBase& item)
{
    return static_cast<const Block&>(item);
}

bool HasPwmSource(const CPWM& pwm)
{
    // One non-zero source in one stage, for width or period, is enough.
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        if (pwm.m_nWidthSource[stage] != 0 || pwm.m_nPeriodSource[stage] != 0)
            return true;
    }
    return false;
}

// Firmware 2.0 brought these modes; the message that names the block.
UINT Firmware20Failure(const CItemBase& item)
{
    // 0 means the item passes, which is how CheckEveryItem reads the result of a rule.
    switch (item.m_nType) {
    case BlockType::Timer: return As<CTimer>(item).m_nMode == 7 ? IDS_NEEDS_FW20_TIMER : 0;
    case BlockType::Rtc: return As<CRTC>(item).m_nMode == 4 ? IDS_NEEDS_FW20_CLOCK : 0;
    case BlockType::AnalogCompare:
        return As<CAnalogCompare>(item).m_nMode == 5 ? IDS_NEEDS_FW20_COMPARE : 0;
    default: return 0;
    }
}

// Within a case the first failed test picks the message, so the order of tests decides what the
// user reads: a counter in mode 8 with number 20 gets the mode message, not the number message.
UINT TypeFailure26(const CItemBase& item)
{
    switch (item.m_nType) {
    case BlockType::AtInput:
    case BlockType::AqOutput:
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp: return IDS_NEEDS_FW26_BLOCK;
    case BlockType::Timer: {
        const CTimer& timer = As<CTimer>(item);
        // Number 15 fails in mode 6 but passes in the other modes; 16 fails in every mode.
        const int highest = timer.m_nMode == kTimerTwoTimesMode ? 14 : 15;
        return timer.m_nNumber > highest ? IDS_NEEDS_FW26_TIMER_NUMBER : 0;
    }
    case BlockType::Counter: {
        const CCounter& counter = As<CCounter>(item);
        if (counter.m_nMode == kCounterLastMode)
            return IDS_NEEDS_FW26_COUNTER_MODE;
        return counter.m_nNumber > 15 ? IDS_NEEDS_FW26_COUNTER_NUMBER : 0;
    }
    case BlockType::Rtc: return As<CRTC>(item).m_nNumber > 15 ? IDS_NEEDS_FW26_CLOCK_NUMBER : 0;
    case BlockType::AnalogCompare: {
        const CAnalogCompare& compare = As<CAnalogCompare>(item);
        // Here the number goes before the mode: a compare block with number 16 in mode 6 gets the
        // number message.
        if (compare.m_nNumber > 15)
            return IDS_NEEDS_FW26_COMPARE_NUMBER;
        return compare.m_nMode == 6 || compare.m_nMode == 7 ? IDS_NEEDS_FW26_COMPARE_MODE : 0;
    }
    case BlockType::Hmi: return HexNameNumber(item.m_strName) > 15 ? IDS_NEEDS_FW26_HMI : 0;
    case BlockType::Pwm: {
        const CPWM& pwm = As<CPWM>(item);
        // Numbers 0 and 1 pass; a name ending in "02" is the first to fail. Kind and sources are
        // looked at only after the number passes.
        if (HexNameNumber(item.m_strName) > 1)
            return IDS_NEEDS_FW26_PWM_NUMBER;
        if (pwm.m_nKind == kPulseTrainKind)
            return IDS_NEEDS_FW26_PWM_MODE;
        return HasPwmSource(pwm) ? IDS_NEEDS_FW26_PWM_SOURCE : 0;
    }
    case BlockType::Marker: return HexNameNumber(item.m_strName) > 15 ? IDS_NEEDS_FW26_M : 0;
    case BlockType::NMarker: return HexNameNumber(item.m_strName) > 15 ? IDS_NEEDS_FW26_N : 0;
    case BlockType::Shift: return As<CShift>(item).m_nFamily > 1 ? IDS_NEEDS_FW26_SHIFT : 0;
    default: return 0;
    }
}

// The first check of the firmware 2.6 table that the item fails: its
// message, 0 when it passes them all. A "B" item is also checked by its type.
UINT Firmware26Failure(const CItemBase& item)
{
    const CString& name = item.m_strName;
    // The length test comes first so that characters 1 to 3 exist. "B099" goes on to the type
    // check, while "B100" stops here; a shorter "B" name is judged by its type alone.
    if (name.GetLength() >= 4 && name[0] == 'B' && DecimalNameNumber(name) > 99)
        return IDS_NEEDS_FW26_BLOCK_NUMBER;
    return TypeFailure26(item);
}

} // namespace

// The version text carries a feature set of its own below 1.8.
int CWriteCommand::GetVersionFeatureFlags() const
{
    // atof gives 0 for text that does not start with a number, so such text counts as below 1.7
    // and gets all the tests below.
    const double text = std::atof(m_Host.GetFirmwareText());
    if (text >= 1.8 || m_Items.m_nCount == 0)
        return 0;
    int flags = 0;
    // Flags are gathered over the whole list instead of stopping at the first hit;
    // CheckFirmwareFeatures then chooses which one to report. From 1.7 up to 1.8 only the clock
    // mode can be flagged.
    for (int i = 0; i < m_Items.m_nCount; ++i) {
        const CItemBase& item = *m_Items.m_items[size_t(i)];
        if (item.m_nType == BlockType::Rtc && As<CRTC>(item).m_nMode == 3)
            flags |= FEATURE_CLOCK_MODE;
        if (text < 1.7 && item.m_nType == BlockType::ZInput)
            flags |= FEATURE_KEY_INPUTS;
        if (text < 1.7 && (item.m_nType == BlockType::VInput || item.m_nType == BlockType::AtInput))
            flags |= FEATURE_VALUE_INPUTS;
    }
    return flags;
}

BOOL CWriteCommand::CheckFeaturesForFirmware20()
{
    return CheckEveryItem(Firmware20Failure);
}

BOOL CWriteCommand::CheckFeaturesForFirmware26()
{
    return CheckEveryItem(Firmware26Failure);
}

// The first item in list order that fails the rule gets its message.
BOOL CWriteCommand::CheckEveryItem(UINT (*failure)(const CItemBase& item))
{
    for (int i = 0; i < m_Items.m_nCount; ++i) {
        const CItemBase& item = *m_Items.m_items[size_t(i)];
        // A non-zero id ends the walk, so the user sees one message per attempt even when several
        // items fail.
        if (const UINT id = failure(item)) {
            m_Host.ShowMessage(WriteMessage(id, item.m_strName));
            return FALSE;
        }
    }
    return TRUE;
}

// The order matters: CheckFirmwareFeatures may refine the stored version through
// ReadVersionDigits, and CheckModbusFunctions then compares that refined version with 3.81.
BOOL CWriteCommand::CheckProgramForRelay()
{
    return CheckFirmwareFeatures() && CheckModbusFunctions();
}

BOOL CWriteCommand::CheckFirmwareFeatures()
{
    const int flags = GetVersionFeatureFlags();
    // With several flags set only one message is shown: the clock mode wins over key inputs, and
    // key inputs over value inputs.
    const UINT featureMessage = flags & FEATURE_CLOCK_MODE ? IDS_NEEDS_CLOCK_MODE
        : flags & FEATURE_KEY_INPUTS                       ? IDS_NEEDS_KEY_INPUTS
        : flags & FEATURE_VALUE_INPUTS                     ? IDS_NEEDS_VALUE_INPUTS
                                                           : 0;
    if (featureMessage) {
        m_Host.ShowMessage(WriteMessage { featureMessage });
        return FALSE;
    }
    const float version = m_Host.GetFirmwareVersion();
    // The version tests add up: firmware 1.9 must pass both the 2.0 rules and the 2.6 rules, while
    // 2.3 faces only the latter.
    if (version < 2.0f && !CheckFeaturesForFirmware20())
        return FALSE;
    if (version < 2.6f && !CheckFeaturesForFirmware26())
        return FALSE;
    // Above 3.0 the relay is asked for its digits, since the limits 3.21 and 3.81 need hundredths.
    // A failed exchange ends the check as a failure.
    if (version > 3.0f && !ReadVersionDigits())
        return FALSE;
    // Read from the host again, because ReadVersionDigits may have replaced the value copied into
    // version above.
    if (m_Host.GetFirmwareVersion() >= 3.21f)
        return TRUE;
    // Below 2.6 a Ramp block has already been refused, so this test decides only for firmware from
    // 2.6 up to 3.21.
    return CheckFirmwareFunction(BlockType::Ramp, kRampLevelMode);
}

BOOL CWriteCommand::CheckModbusFunctions()
{
    // From 3.81 on the list is not searched at all.
    return m_Host.GetFirmwareVersion() >= 3.81f
        || CheckFirmwareFunction(BlockType::Modbus, kModbusNewFunction);
}

// The first AR block in the level mode, or MU block with the new function,
// gets the message that names its kind, number and mode.
BOOL CWriteCommand::CheckFirmwareFunction(int type, int mode)
{
    for (int i = 0; i < m_Items.m_nCount; ++i) {
        const CItemBase& item = *m_Items.m_items[size_t(i)];
        if (item.m_nType != type)
            continue;
        const bool ramp = type == BlockType::Ramp;
        // Any type other than Ramp is cast to CMU, so callers may pass only Ramp or Modbus;
        // another type would read the wrong class.
        const int itemMode = ramp ? As<CAR>(item).m_nMode : As<CMU>(item).m_nFunction;
        if (itemMode == mode) {
            const int number = ramp ? As<CAR>(item).m_nNumber : As<CMU>(item).m_nSlaveId;
            m_Host.ShowMessage(WriteMessage(IDS_FIRMWARE_FUNCTION, item.m_strName, ramp ? "AR" : "MU",
                                            number, mode));
            return FALSE;
        }
    }
    return TRUE;
}

// The relay's three version digits refine the version to hundredths.
BOOL CWriteCommand::ReadVersionDigits()
{
    CRelayProtocol::BuildSystemReadArg(m_Frame, 'V');
    if (!Exchange(RELAY_CMD_SYSTEM_READ_VERSION))
        return FALSE;
    // Reply digits '3', '2', '1' give 3 + 0.2 + 0.01 = 3.21. The result is stored in the host,
    // where later GetFirmwareVersion calls pick it up.
    m_Host.SetFirmwareVersion(float(HexDigitValue(char(m_Reply[8])) + 0.1 * HexDigitValue(char(m_Reply[9]))
                                    + 0.01 * HexDigitValue(char(m_Reply[10]))));
    return TRUE;
}
