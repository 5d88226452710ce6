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
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/function/CMDDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include <initializer_list>

namespace BlockProperties {

namespace {

// Renumber frees the block's old number before it tests the typed one, so leaving the number as it
// was is accepted. Text that gives no usable number keeps the old one. The view must have a
// document here.
template <class Block>
void TakeNumber(CTamblePCView& view, int family, Block& block, const CString& text)
{
    block.m_nNumber = Renumber(view.GetDocument()->m_pResourceTable->GetFamily(family), block.m_nNumber, text);
}

// Whether a wire feeds each of the block's inputs from `firstPin` on.
void OfferWiredInputs(CTamblePCView& view, const CItemBase& block, int firstPin, std::initializer_list<int*> wired)
{
    // The flags stand for consecutive inputs: three flags from input 2 on report inputs 2, 3 and
    // 4. Their order in the list therefore has to match the order of the block's pins.
    int pin = firstPin;
    for (int* flag : wired)
        *flag = view.HasInputSource(block.m_strName, pin++);
}

// Cancel returns before anything is written to the register, and End::Leave keeps
// EditBlockProperties from recording an undo step.
End EditRegister(CTamblePCView& view, CDR& reg)
{
    CDRDlg dialog;
    OfferBlock(view, dialog, reg, reg.m_nNumber);
    FillBlockDialog(dialog, reg, view.m_SysSettings);
    // The register has a single wired flag, taken from input 2, so it needs no flag list.
    dialog.m_bValueLocked = view.HasInputSource(reg.m_strName, 2);
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeBlockDialog(dialog, reg);
    TakeNumber(view, CResourceTable::FAMILY_DR, reg, dialog.m_strNumber);
    // Of the blocks edited here, only the register has the HMI texts rebuilt, after its new values
    // and number are in place.
    RefreshHmiTexts(view);
    return End::Record;
}

// Add-subtract and multiply-divide share one block class and differ only in the dialog type and
// the number family, which must be passed as a matching pair.
template <class Dialog>
End EditThreeOperand(CTamblePCView& view, CArithmeticBlock& block, int family)
{
    Dialog dialog;
    OfferBlock(view, dialog, block, block.m_nNumber);
    FillBlockDialog(dialog, block);
    OfferWiredInputs(view, block, 2, {&dialog.m_bV1Wired, &dialog.m_bV2Wired, &dialog.m_bV3Wired});
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeBlockDialog(dialog, block);
    TakeNumber(view, family, block, dialog.m_strNumber);
    return End::Record;
}

// The six flags cover inputs 2 to 7, in the order SV, PV, TS, KP, TI, TD.
End EditPid(CTamblePCView& view, CPID& pid)
{
    CPIDDlg dialog;
    OfferBlock(view, dialog, pid, pid.m_nNumber);
    FillBlockDialog(dialog, pid);
    OfferWiredInputs(view, pid, 2,
                     {&dialog.m_bSVWired, &dialog.m_bPVWired, &dialog.m_bTSWired, &dialog.m_bKPWired,
                      &dialog.m_bTIWired, &dialog.m_bTDWired});
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeBlockDialog(dialog, pid);
    TakeNumber(view, CResourceTable::FAMILY_PID, pid, dialog.m_strNumber);
    return End::Record;
}

End EditMultiplexer(CTamblePCView& view, CMX& mux)
{
    CMXDlg dialog;
    OfferBlock(view, dialog, mux, mux.m_nNumber);
    FillBlockDialog(dialog, mux);
    // The values start at input 4 here, not at 2 as in the arithmetic blocks, so V1 to V4 are
    // inputs 4 to 7.
    OfferWiredInputs(view, mux, 4, {&dialog.m_bV1Wired, &dialog.m_bV2Wired, &dialog.m_bV3Wired, &dialog.m_bV4Wired});
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    TakeBlockDialog(dialog, mux);
    TakeNumber(view, CResourceTable::FAMILY_MX, mux, dialog.m_strNumber);
    return End::Record;
}

End EditRamp(CTamblePCView& view, CAR& ramp)
{
    CARDlg dialog;
    OfferBlock(view, dialog, ramp, ramp.m_nNumber);
    FillBlockDialog(dialog, ramp);
    // Seven parameters on inputs 4 to 10.
    OfferWiredInputs(view, ramp, 4,
                     {&dialog.m_bParam1Wired, &dialog.m_bParam2Wired, &dialog.m_bParam3Wired, &dialog.m_bParam4Wired,
                      &dialog.m_bParam5Wired, &dialog.m_bParam6Wired, &dialog.m_bParam7Wired});
    if (dialog.DoModal() != IDOK)
        return End::Leave;
    // Read before TakeBlockDialog writes the dialog's choices into the block. Afterwards the old
    // mode could no longer be compared or passed on to FollowRampMode, which runs only when the
    // mode has changed.
    const int oldMode = ramp.m_nMode;
    TakeBlockDialog(dialog, ramp);
    TakeNumber(view, CResourceTable::FAMILY_AR, ramp, dialog.m_strNumber);
    if (ramp.m_nMode != oldMode)
        FollowRampMode(view, ramp, oldMode, ramp.m_nMode);
    return End::Record;
}

End EditModbus(CTamblePCView& view, CMU& modbus)
{
    CMUDlg dialog;
    OfferBlock(view, dialog, modbus, modbus.m_nNumber);
    FillBlockDialog(dialog, modbus);
    // Cancel also returns End::Record, so the caller saves an undo step and marks the document
    // modified although the block is unchanged.
    if (dialog.DoModal() != IDOK)
        return End::Record;
    TakeBlockDialog(dialog, modbus);
    TakeNumber(view, CResourceTable::FAMILY_MU, modbus, dialog.m_strNumber);
    return End::Record;
}

} // namespace

// The casts rely on m_nType naming the block's real class. IsNumberedBlock admits eleven types:
// EditNumberedBlock handles four itself, six have a case here, and MODBUS is the one left for the
// default. A new type added there needs its own case, or it would be treated as a CMU.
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
