// The parameters of the timer, counter, clock and analog comparator: their
// numbers, modes and the pins that follow a mode.
#include "view/CTamblePCView.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "fbd_block_dialog_ids.h"

namespace BlockProperties {

namespace {

const int kTwinMode = CTimer::kTwinFlashMode;

// Returns a reference, so marking numbers and changing m_nFree act on the document's own table.
COperandFamily& FamilyOf(CTamblePCView& view, int family)
{
    return view.GetDocument()->m_pResourceTable->GetFamily(family);
}

// Whether a wire feeds the timer's preset pins: input 2 in the modes with
// two inputs, input 3 in those with three, inputs 2 and 3 in the twin mode.
void OfferTimerLocks(CTamblePCView& view, CTimerDlg& dialog, const CTimer& timer)
{
    // The pins are judged by the mode the timer has when the dialog opens, because the wires still
    // follow that mode.
    const int mode = timer.m_nMode;
    const CString& name = timer.m_strName;
    if (mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode) {
        dialog.m_bPreset1Locked = view.HasInputSource(name, 2);
    } else if (mode == kTwinMode) {
        dialog.m_bPreset1Locked = view.HasInputSource(name, 2);
        dialog.m_bPreset2Locked = view.HasInputSource(name, 3);
    } else {
        dialog.m_bPreset1Locked = view.HasInputSource(name, 3);
    }
}

void ShowTimerShortage()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_TIMER_MODE6_SHORT);
    message.DoModal();
}

// The second number of the twin mode: the one after the first when the
// model has it free, else the lowest free one; 0 when none is free.
int FindSecondNumber(const COperandFamily& family, int first, int timerCount)
{
    // The first number must already be marked used, so that the search from 1 cannot hand it out
    // again. With first 3, number 4 taken and 1 free, the result is 1.
    if (first + 1 < timerCount && !family.IsUsed(first + 1))
        return first + 1;
    for (int n = 1; n <= timerCount && n <= family.GetSize(); ++n) {
        if (!family.IsUsed(n))
            return n;
    }
    return 0;
}

// The numbers after OK; the caller has made sure a twin mode entered has a
// free number.
void RenumberTimer(CTamblePCView& view, CTimer& timer, int oldMode, int newMode, const CString& numberText)
{
    COperandFamily& family = FamilyOf(view, CResourceTable::FAMILY_TIMER);
    const int oldNumber = timer.m_nNumber;
    // The second number is released before the typed one is tested, so it can become the first. A
    // twin timer on 3 and 4 given the text 4 takes 4, and then looks for a new second number,
    // beginning with 5.
    if (oldMode == kTwinMode)
        family.SetUsed(timer.m_nNumber2, FALSE);
    timer.m_nNumber = Renumber(family, oldNumber, numberText);
    // Still a twin timer with the same first number, also when the typed one was refused: it takes
    // back the second number released above.
    if (newMode == kTwinMode && oldMode == kTwinMode && timer.m_nNumber == oldNumber) {
        family.SetUsed(timer.m_nNumber2, TRUE);
    } else if (newMode == kTwinMode) {
        const int second = FindSecondNumber(family, timer.m_nNumber, view.GetDocument()->m_pModel->m_nTimer);
        if (second > 0) {
            family.SetUsed(second, TRUE);
            timer.m_nNumber2 = second;
        }
    }
    // m_nFree changes only when the twin mode is entered or left. A timer that stays in it keeps
    // the same count of numbers, even if the numbers themselves differ.
    if (oldMode == kTwinMode && newMode != kTwinMode)
        ++family.m_nFree;
    else if (oldMode != kTwinMode && newMode == kTwinMode)
        --family.m_nFree;
}

// Cancel skips the write-back but still refreshes the HMI texts and returns End::Record, so it
// leaves an undo step. Only the refused change into the twin mode returns End::Leave.
End EditTimer(CTamblePCView& view, CTimer& timer)
{
    CTimerDlg dialog;
    OfferBlock(view, dialog, timer, timer.m_nNumber);
    FillBlockDialog(dialog, timer);
    dialog.m_nOpeningMode = timer.m_nMode;
    dialog.m_nOpeningNumber2 = timer.m_nNumber2;
    OfferTimerLocks(view, dialog, timer);
    if (dialog.DoModal() == IDOK) {
        // Both modes are taken before TakeBlockDialog overwrites the timer's, since the numbering
        // and the pins each depend on the change from old to new.
        const int oldMode = timer.m_nMode;
        const int newMode = dialog.m_nMode;
        // A refused change into the twin mode writes nothing back at all.
        if (oldMode != kTwinMode && newMode == kTwinMode
            && FamilyOf(view, CResourceTable::FAMILY_TIMER).m_nFree < 1) {
            ShowTimerShortage();
            return End::Leave;
        }
        TakeBlockDialog(dialog, timer);
        RenumberTimer(view, timer, oldMode, newMode, dialog.m_strNumber);
        FollowTimerMode(view, timer, oldMode, newMode);
    }
    RefreshHmiTexts(view);
    return End::Record;
}

// True for modes 6, 7 and from 9 up; mode 8 and those up to 5 are not fast.
bool IsFastCounterMode(int mode)
{
    return mode > 5 && mode != 8;
}

const int kCounterIntervalMode = 7;

void OfferCounterLocks(CTamblePCView& view, CCounterDlg& dialog, const CCounter& counter)
{
    const CString& name = counter.m_strName;
    // The interval mode has three lockable values, on inputs 3, 4 and 5. In the other modes there
    // is one, on input 4.
    if (counter.m_nMode == kCounterIntervalMode) {
        dialog.m_bLock1 = view.HasInputSource(name, 3);
        dialog.m_bLock2 = view.HasInputSource(name, 4);
        dialog.m_bLock3 = view.HasInputSource(name, 5);
    } else {
        dialog.m_bLock1 = view.HasInputSource(name, 4);
    }
}

// With the relay set to keep counts over a mode change, the modes that
// count towards the preset (2, 3 and 5) hand their count on as it fits.
void ResetCountForMode(const CTamblePCView& view, CCounter& counter, int oldMode, int newMode)
{
    // A mode left as it was passes this test too, so staying in mode 2 also limits the count.
    if (view.m_nPanelSetup[SETUP_COUNTER_RETAIN] != 1 || (oldMode != 2 && oldMode != 3 && oldMode != 5))
        return;
    // Leaving mode 3 for mode 0 clears the count. Going to mode 2 with a count of 25 and a preset
    // of 20 lowers it to 20, while a count of 12 stays. A change to mode 3, 5 or 8 keeps the
    // count.
    if (newMode == 0 || newMode == 1 || newMode == 4 || newMode == 6 || newMode == 7)
        counter.m_nCurrent = 0;
    else if (newMode == 2 && counter.m_nPreset < counter.m_nCurrent)
        counter.m_nCurrent = counter.m_nPreset;
}

// Keeps the document's number of fast counters in step with the modes: 5 to 6 adds one, 7 to 8
// takes one away, and 6 to 7 changes nothing.
void CountFastCounters(CTamblePCDoc& document, int oldMode, int newMode)
{
    if (IsFastCounterMode(oldMode) && !IsFastCounterMode(newMode))
        --document.m_nHighModeCounters;
    else if (!IsFastCounterMode(oldMode) && IsFastCounterMode(newMode))
        ++document.m_nHighModeCounters;
}

// Needs a document, which is dereferenced before the dialog opens. Cancel writes nothing to the
// counter but returns End::Record, so an undo step is still made.
End EditCounter(CTamblePCView& view, CCounter& counter)
{
    CTamblePCDoc* document = view.GetDocument();
    CCounterDlg dialog;
    OfferBlock(view, dialog, counter, counter.m_nNumber);
    FillBlockDialog(dialog, counter, *document);
    OfferCounterLocks(view, dialog, counter);
    if (dialog.DoModal() != IDOK)
        return End::Record;
    // The old mode is saved before TakeBlockDialog replaces it; the fast counter total, the first
    // input's wire, the pins and the count all depend on it.
    const int oldMode = counter.m_nMode;
    const int newMode = dialog.m_nMode;
    TakeBlockDialog(dialog, counter);
    counter.m_nNumber = Renumber(FamilyOf(view, CResourceTable::FAMILY_COUNTER), counter.m_nNumber,
                                 dialog.m_strNumber);
    CountFastCounters(*document, oldMode, newMode);
    // A high-speed counter counts a 1 kHz input of its own.
    if (IsFastCounterMode(oldMode) != IsFastCounterMode(newMode))
        view.DisconnectFirstInput(counter.m_strName);
    FollowCounterMode(view, counter, oldMode, newMode);
    ResetCountForMode(view, counter, oldMode, newMode);
    view.ClampCounterAfterEdit(counter.m_strName);
    // Comes last, so that the HMI texts are rebuilt from the final number and count.
    RefreshHmiTexts(view);
    return End::Record;
}

// The clock has no wired inputs to offer and no pins that follow a mode, so only its settings and
// number are taken. Cancel still returns End::Record.
End EditClock(CTamblePCView& view, CRTC& clock)
{
    CRTCDlg dialog;
    OfferBlock(view, dialog, clock, clock.m_nNumber);
    FillBlockDialog(dialog, clock);
    if (dialog.DoModal() != IDOK)
        return End::Record;
    TakeBlockDialog(dialog, clock);
    clock.m_nNumber = Renumber(FamilyOf(view, CResourceTable::FAMILY_RTC), clock.m_nNumber, dialog.m_strNumber);
    RefreshHmiTexts(view);
    return End::Record;
}

// Decides where the reference sits: in modes up to 2 and in mode 5, input 3 is B and the reference
// is input 4. In the other modes there is no B and the reference moves to input 3.
bool HasFourInputs(int comparatorMode)
{
    return comparatorMode <= 2 || comparatorMode == 5;
}

End EditComparator(CTamblePCView& view, CAnalogCompare& comparator)
{
    CAnalogCompareDlg dialog;
    OfferBlock(view, dialog, comparator, comparator.m_nNumber);
    FillBlockDialog(dialog, comparator, *view.GetDocument());
    const CString& name = comparator.m_strName;
    dialog.m_bLockA = view.HasInputSource(name, 2);
    if (HasFourInputs(comparator.m_nMode)) {
        dialog.m_bLockB = view.HasInputSource(name, 3);
        dialog.m_bLockReference = view.HasInputSource(name, 4);
    } else {
        dialog.m_bLockReference = view.HasInputSource(name, 3);
    }
    if (dialog.DoModal() != IDOK)
        return End::Record;
    // TakeBlockDialog replaces the mode, so the old one is kept for FollowComparatorMode, which
    // needs both.
    const int oldMode = comparator.m_nMode;
    TakeBlockDialog(dialog, comparator);
    FollowComparatorMode(view, comparator, oldMode, comparator.m_nMode);
    comparator.m_nNumber = Renumber(FamilyOf(view, CResourceTable::FAMILY_COMPARE), comparator.m_nNumber,
                                    dialog.m_strNumber);
    RefreshHmiTexts(view);
    return End::Record;
}

} // namespace

// EditBlockProperties uses this to choose between EditNumberedBlock and EditOperandBlock. A type
// listed here must therefore be handled by EditNumberedBlock or by EditArithmeticBlock behind it.
bool IsNumberedBlock(int type)
{
    switch (type) {
    case BlockType::Timer:
    case BlockType::Counter:
    case BlockType::Rtc:
    case BlockType::AnalogCompare:
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
    case BlockType::Modbus: return true;
    default: return false;
    }
}

// Each cast relies on the type matching the block's class. Types without a case here go on to
// EditArithmeticBlock, and the End value returned tells the caller whether to record the edit.
End EditNumberedBlock(CTamblePCView& view, CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer: return EditTimer(view, static_cast<CTimer&>(block));
    case BlockType::Counter: return EditCounter(view, static_cast<CCounter&>(block));
    case BlockType::Rtc: return EditClock(view, static_cast<CRTC&>(block));
    case BlockType::AnalogCompare: return EditComparator(view, static_cast<CAnalogCompare&>(block));
    default: return EditArithmeticBlock(view, block);
    }
}

} // namespace BlockProperties
