// The parameters of the register, arithmetic, control, ramp and MODBUS
// blocks. A cancelled dialog of these leaves no undo step (MODBUS aside).
#include "view/CTamblePCView.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/function/CMDDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

namespace BlockProperties {

namespace {

const int kRampLevelMode = 2;
const int kRampLevelModePins = 11;
const float kSmallestRampTime = 0.1f;

// These dialogs also show the block's current value.
template <class Dialog>
void OfferBlockAndValue(CTamblePCView& view, Dialog& dialog, const CItemBase& block, int number, int value)
{
    OfferBlock(view, dialog, block, number);
    dialog.m_nCurValue = value;
}

// The label and the shown value after OK; the value only while editable.
template <class Dialog>
void TakeLabelAndValue(const Dialog& dialog, CItemBase& block, int& value)
{
    block.m_strLabel = dialog.m_strLabel;
    if (dialog.m_bEditable)
        value = dialog.m_nCurValue;
}

template <class Block>
void TakeNumber(CTamblePCView& view, int family, Block& block, const CString& text)
{
    block.m_nNumber = Renumber(view.GetDocument()->m_pResourceTable->GetFamily(family), block.m_nNumber, text);
}

End EditRegister(CTamblePCView& view, CDR& reg)
{
    CDRDlg dialog;
    OfferBlockAndValue(view, dialog, reg, reg.m_nNumber, reg.m_nCurrent);
    dialog.m_strValue = DecimalText(reg.m_nPreset);
    dialog.m_bValueLocked = view.HasInputSource(reg.m_strName, 2);
    // The relay's register format decides whether a set value may be negative.
    dialog.m_bSigned = view.m_SysSettings.m_nValues[SWM_SIGNED_VALUES];
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeLabelAndValue(dialog, reg, reg.m_nCurrent);
    reg.m_nPreset = LeadingDecimal(dialog.m_strValue);
    TakeNumber(view, CResourceTable::FAMILY_DR, reg, dialog.m_strNumber);
    RefreshHmiTexts(view);
    return End::Record;
}

template <class Dialog>
End EditThreeOperand(CTamblePCView& view, CArithmeticBlock& block, int family)
{
    Dialog dialog;
    OfferBlockAndValue(view, dialog, block, block.m_nNumber, block.m_nResult);
    const std::initializer_list<DecimalField> operands = {
        {dialog.m_strV1, block.m_nV1}, {dialog.m_strV2, block.m_nV2}, {dialog.m_strV3, block.m_nV3}};
    OfferDecimals(operands);
    dialog.m_bV1Wired = view.HasInputSource(block.m_strName, 2);
    dialog.m_bV2Wired = view.HasInputSource(block.m_strName, 3);
    dialog.m_bV3Wired = view.HasInputSource(block.m_strName, 4);
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeLabelAndValue(dialog, block, block.m_nResult);
    TakeDecimals(operands);
    TakeNumber(view, family, block, dialog.m_strNumber);
    return End::Record;
}

End EditPid(CTamblePCView& view, CPID& pid)
{
    CPIDDlg dialog;
    OfferBlockAndValue(view, dialog, pid, pid.m_nNumber, pid.m_nOutput);
    CString* texts[] = {&dialog.m_strSV, &dialog.m_strPV, &dialog.m_strTS,
                        &dialog.m_strKP, &dialog.m_strTI, &dialog.m_strTD};
    int* wired[] = {&dialog.m_bSVWired, &dialog.m_bPVWired, &dialog.m_bTSWired,
                    &dialog.m_bKPWired, &dialog.m_bTIWired, &dialog.m_bTDWired};
    int* params[] = {&pid.m_nSetValue, &pid.m_nProcessValue, &pid.m_nSampleTime,
                     &pid.m_nGain, &pid.m_nIntegralTime, &pid.m_nDerivativeTime};
    for (int i = 0; i < 6; ++i) {
        *texts[i] = DecimalText(*params[i]);
        *wired[i] = view.HasInputSource(pid.m_strName, i + 2);
    }
    dialog.m_nOption = pid.m_nOption;
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeLabelAndValue(dialog, pid, pid.m_nOutput);
    for (int i = 0; i < 6; ++i)
        *params[i] = LeadingDecimal(*texts[i]);
    pid.m_nOption = dialog.m_nOption;
    TakeNumber(view, CResourceTable::FAMILY_PID, pid, dialog.m_strNumber);
    return End::Record;
}

End EditMultiplexer(CTamblePCView& view, CMX& mux)
{
    CMXDlg dialog;
    OfferBlockAndValue(view, dialog, mux, mux.m_nNumber, mux.m_nCurrent);
    CString* texts[] = {&dialog.m_strV1, &dialog.m_strV2, &dialog.m_strV3, &dialog.m_strV4};
    int* wired[] = {&dialog.m_bV1Wired, &dialog.m_bV2Wired, &dialog.m_bV3Wired, &dialog.m_bV4Wired};
    int* presets[] = {&mux.m_nPreset1, &mux.m_nPreset2, &mux.m_nPreset3, &mux.m_nPreset4};
    for (int i = 0; i < 4; ++i) {
        *texts[i] = DecimalText(*presets[i]);
        *wired[i] = view.HasInputSource(mux.m_strName, i + 4);
    }
    dialog.m_nOption = mux.m_nMode;
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeLabelAndValue(dialog, mux, mux.m_nCurrent);
    for (int i = 0; i < 4; ++i)
        *presets[i] = LeadingDecimal(*texts[i]);
    mux.m_nMode = dialog.m_nOption;
    TakeNumber(view, CResourceTable::FAMILY_MX, mux, dialog.m_strNumber);
    return End::Record;
}

// The ramp time of the level mode as the dialog's "####.#" text.
CString RampTimeText(const CAR& ramp)
{
    if (ramp.m_nMode != kRampLevelMode)
        return "0000.1";
    CString text;
    text.Format("%.1f", double(ramp.m_fGain));
    while (text.GetLength() < 6)
        text = "0" + text;
    return text;
}

End EditRamp(CTamblePCView& view, CAR& ramp)
{
    CARDlg dialog;
    OfferBlockAndValue(view, dialog, ramp, ramp.m_nNumber, ramp.m_nOutput);
    CString* texts[] = {&dialog.m_strParam1, &dialog.m_strParam2, &dialog.m_strParam3,
                        &dialog.m_strParam4, &dialog.m_strParam5};
    int* params[] = {&ramp.m_nLevel1, &ramp.m_nLevel2, &ramp.m_nLevel3, &ramp.m_nLevel4, &ramp.m_nRate};
    for (int i = 0; i < 5; ++i)
        *texts[i] = DecimalText(*params[i]);
    int* wired[] = {&dialog.m_bParam1Wired, &dialog.m_bParam2Wired, &dialog.m_bParam3Wired,
                    &dialog.m_bParam4Wired, &dialog.m_bParam5Wired, &dialog.m_bParam6Wired,
                    &dialog.m_bParam7Wired};
    for (int i = 0; i < 7; ++i)
        *wired[i] = view.HasInputSource(ramp.m_strName, i + 4);
    dialog.m_strParam6.Format("%.2f", double(ramp.m_fGain));
    dialog.m_strParam6Alt = RampTimeText(ramp);
    dialog.m_strParam7 = DecimalText(ramp.m_nOffset);
    dialog.m_nOption = ramp.m_nOption;
    dialog.m_nModeIndex = ramp.m_nMode - 1;
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeLabelAndValue(dialog, ramp, ramp.m_nOutput);
    for (int i = 0; i < 5; ++i)
        *params[i] = LeadingDecimal(*texts[i]);
    ramp.m_fGain = float(std::atof(dialog.m_strParam6));
    const int oldMode = ramp.m_nMode;
    const int newMode = dialog.m_nModeIndex + 1;
    if (newMode == kRampLevelMode) {
        ramp.m_fGain = float(std::atof(dialog.m_strParam6Alt));
        ramp.m_nPinCount = kRampLevelModePins;
        // The ramp divides by its time: no time is the shortest one.
        if (ramp.m_fGain == 0.0f)
            ramp.m_fGain = kSmallestRampTime;
    }
    ramp.m_nOffset = LeadingDecimal(dialog.m_strParam7);
    ramp.m_nOption = dialog.m_nOption;
    ramp.m_nMode = newMode;
    TakeNumber(view, CResourceTable::FAMILY_AR, ramp, dialog.m_strNumber);
    if (newMode != oldMode)
        FollowRampMode(view, ramp, oldMode, newMode);
    return End::Record;
}

End EditModbus(CTamblePCView& view, CMU& modbus)
{
    CMUDlg dialog;
    OfferBlock(view, dialog, modbus, modbus.m_nNumber);
    OfferModbusRequest(dialog, modbus);
    if (dialog.DoModal() != IDOK)
        return End::Record;
    modbus.m_strLabel = dialog.m_strLabel;
    TakeModbusRequest(dialog, modbus);
    TakeNumber(view, CResourceTable::FAMILY_MU, modbus, dialog.m_strNumber);
    return End::Record;
}

} // namespace

End EditArithmeticBlock(CTamblePCView& view, CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::DataRegister: return EditRegister(view, static_cast<CDR&>(block));
    case BlockType::AddSubtract:
        return EditThreeOperand<CASDlg>(view, static_cast<CArithmeticBlock&>(block), CResourceTable::FAMILY_AS);
    case BlockType::MulDiv:
        return EditThreeOperand<CMDDlg>(view, static_cast<CArithmeticBlock&>(block), CResourceTable::FAMILY_MD);
    case BlockType::Pid: return EditPid(view, static_cast<CPID&>(block));
    case BlockType::Multiplexer: return EditMultiplexer(view, static_cast<CMX&>(block));
    case BlockType::Ramp: return EditRamp(view, static_cast<CAR&>(block));
    default: return EditModbus(view, static_cast<CMU&>(block));
    }
}

} // namespace BlockProperties
