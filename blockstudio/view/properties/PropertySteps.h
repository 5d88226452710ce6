#pragma once
// What the block property edits share between their files: how an edit
// ends, the number a numbered block takes, the HMI refresh and the pin
// layouts that follow a block's mode.
#include "core/CString.h"
#include "view/CTamblePCView.h"
#include "view/editing/BlockDialogExchange.h"

class CItemBase;
class COperandFamily;

namespace BlockProperties {

// Whether the edit ends with an undo step, a repaint and the modified mark.
enum class End { Record, Leave };

// The dialogs of operand blocks, of the blocks edited by label only and of
// BL; every one of them ends with the closing step.
End EditOperandBlock(CTamblePCView& view, CItemBase& block);
// The numbered function blocks; false when the type is not one of them.
bool IsNumberedBlock(int type);
End EditNumberedBlock(CTamblePCView& view, CItemBase& block);
End EditArithmeticBlock(CTamblePCView& view, CItemBase& block);

// The end of an edit: one undo snapshot (its wires without simulation
// values), a repaint and the modified mark.
void RecordEdit(CTamblePCView& view);

// What every numbered dialog is given on an edit: the label, the number,
// the model and its table, and whether the values may change (not while
// simulating or monitoring).
template <class Dialog>
void OfferBlock(CTamblePCView& view, Dialog& dialog, const CItemBase& block, int number)
{
    OfferLabelAndNumber(dialog, block, number, *view.GetDocument());
    dialog.m_bEditable = !view.m_bSimulating && !view.m_bMonitoring;
}

// Releases the old number and takes the one the dialog's text gives; a
// text that names no number of the family, or a taken one, keeps the old
// number, so that no mark is lost or doubled.
int Renumber(COperandFamily& family, int oldNumber, const CString& text);
// Blanks the fields of every HMI screen whose block is gone.
void RefreshHmiTexts(CTamblePCView& view);

// The pins and wires of a block after its mode changed from oldMode.
void FollowTimerMode(CTamblePCView& view, CItemBase& timer, int oldMode, int newMode);
void FollowCounterMode(CTamblePCView& view, CItemBase& counter, int oldMode, int newMode);
void FollowComparatorMode(CTamblePCView& view, CItemBase& comparator, int oldMode, int newMode);
void FollowRampMode(CTamblePCView& view, CItemBase& ramp, int oldMode, int newMode);
void FollowPwmLayout(CTamblePCView& view, CItemBase& pwm, int oldKind, int newKind);

} // namespace BlockProperties
