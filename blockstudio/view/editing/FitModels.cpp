// Which relay models can hold the diagram, and the Select Model command
// that changes the program's model in place.
#include "blocks/BlockTypes.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CLink.h"
#include "app/CMainFrame.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "dialogs/CSelectModelDlg.h"
#include "blocks/function/CShift.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "models/BrandModelCodes.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"
#include "blocks/HexText.h"

#include "diagram/PanelSetupSettings.h"
#include "ui/CCmdUI.h"

#include <algorithm>

namespace {
// Reduces the diagram to counts and highest numbers, then compares those with what each relay
// model offers. FindFittingModels gathers the needs block by block, fills m_fitModelList with the
// indexes of the models that hold them, and returns a separate verdict for family 1, which has
// limits of its own. OnSelectModel runs that search, hands both results to the dialog and writes
// the choice back to the document. The list is rebuilt on every search, so it reflects the diagram
// only as it was at the last call.
const int kFamily1BlockLimit = 99;
const int kFamily1HighestNumber = 15;
const BYTE kNoFastCounterBit = 0x08;

// What the diagram needs of a model: how many blocks of each kind and the
// highest numbers they use.
struct DiagramNeeds {
    int inputs = 0, analogInputs = 0, fastInputs = 0, outputs = 0, xInputs = 0, yOutputs = 0;
    int pwm = 0, links = 0, timers = 0, counters = 0, clocks = 0, comparators = 0, keys = 0;
    int at = 0, aq = 0, dr = 0, as = 0, md = 0, pid = 0, mx = 0, ar = 0, mu = 0, bl = 0;
    int maxInput = 0;      // I and Z share it
    int maxAnalog = 0, maxFast = 0, maxOutput = 0, maxMarker = 0, maxHmi = 0, maxPwmOption = 0;
    int maxLink = 0, maxTimer = 0, maxCounter = 0, maxClock = 0, maxComparator = 0, maxAt = 0;
    int lastPwmKind = 0, lastCompareMode = 0;
    bool fastCounter = false;
    // Starts true and is only ever cleared, by a block whose settings family 1 cannot take; one
    // such block is enough. The limits on counts and numbers are tested later in FitsFamily1.
    bool fitsFamily1 = true;
};

int NameNumber(const CItemBase& block)
{
    // The last two characters are read as hexadecimal, so a name ending in "0A" gives 10 and one
    // ending in "10" gives 16.
    return ParseHex(block.m_strName.Right(2));
}

// Keeps both figures because numbers may have gaps: a single input numbered 12 gives a count of 1
// but a highest of 12, and a model with 8 inputs must still be turned down.
void Count(int& count, int& highest, int number)
{
    ++count;
    highest = std::max(highest, number);
}

bool AnyNonZero(const int* values, int count)
{
    return std::any_of(values, values + count, [](int value) { return value != 0; });
}

void AddPwm(DiagramNeeds& needs, const CPWM& pwm)
{
    Count(needs.pwm, needs.maxPwmOption, pwm.m_nOption2);
    // A single nonzero entry in either stage array rules out family 1, whatever the other PWM
    // blocks contain.
    if (AnyNonZero(pwm.m_nWidth, CPWM::kStages) || AnyNonZero(pwm.m_nPeriodSource, CPWM::kStages))
        needs.fitsFamily1 = false;
    needs.lastPwmKind = pwm.m_nKind;
}

void AddTimer(DiagramNeeds& needs, const CTimer& timer)
{
    // A timer block counts once but may carry two numbers, and the larger one matters: 3 and 9
    // raise the highest to at least 9.
    ++needs.timers;
    needs.maxTimer = std::max({needs.maxTimer, timer.m_nNumber, timer.m_nNumber2});
}

void AddComparator(DiagramNeeds& needs, const CAnalogCompare& compare)
{
    Count(needs.comparators, needs.maxComparator, compare.m_nNumber);
    if (compare.m_fAxValue != 0 || compare.m_fAyValue != 0)
        needs.fitsFamily1 = false;
    needs.lastCompareMode = compare.m_nMode;
}

void AddBlock(DiagramNeeds& needs, const CItemBase& block)
{
    // The casts below rely on m_nType matching the block's real class. Markers and HMI blocks
    // leave only their highest number, which just the family 1 test reads, while kinds without a
    // number check leave only a count. Types not listed ask nothing of the model.
    switch (block.m_nType) {
    case BlockType::Input: Count(needs.inputs, needs.maxInput, NameNumber(block)); break;
    case BlockType::AnalogInput:
        Count(needs.analogInputs, needs.maxAnalog, NameNumber(block));
        break;
    case BlockType::HighSpeedInput:
        Count(needs.fastInputs, needs.maxFast, NameNumber(block));
        break;
    case BlockType::Output: Count(needs.outputs, needs.maxOutput, NameNumber(block)); break;
    case BlockType::XInput: ++needs.xInputs; break;
    case BlockType::YOutput: ++needs.yOutputs; break;
    case BlockType::Marker:
    case BlockType::NMarker:
        needs.maxMarker = std::max(needs.maxMarker, NameNumber(block));
        break;
    case BlockType::Hmi: needs.maxHmi = std::max(needs.maxHmi, NameNumber(block)); break;
    case BlockType::Pwm: AddPwm(needs, static_cast<const CPWM&>(block)); break;
    case BlockType::Shift:
        // Compact relays shift only outputs.
        if (static_cast<const CShift&>(block).m_nFamily > 1)
            needs.fitsFamily1 = false;
        break;
    case BlockType::DataLink: {
        const auto& link = static_cast<const CLink&>(block);
        Count(needs.links, needs.maxLink, NameNumber(block));
        // The sum may reach 15 but not pass it: first 8 with count 7 still fits family 1, first 8
        // with count 8 does not.
        if (link.m_nFirst + link.m_nCount > 15)
            needs.fitsFamily1 = false;
        break;
    }
    case BlockType::Timer: AddTimer(needs, static_cast<const CTimer&>(block)); break;
    case BlockType::Counter: {
        const auto& counter = static_cast<const CCounter&>(block);
        Count(needs.counters, needs.maxCounter, counter.m_nNumber);
        // Once one counter runs in mode 6 or 7 the flag stays set, and FindFittingModels then
        // drops the models whose code carries kNoFastCounterBit.
        needs.fastCounter = needs.fastCounter || counter.m_nMode == 6 || counter.m_nMode == 7;
        break;
    }
    case BlockType::Rtc:
        Count(needs.clocks, needs.maxClock, static_cast<const CRTC&>(block).m_nNumber);
        break;
    case BlockType::AnalogCompare:
        AddComparator(needs, static_cast<const CAnalogCompare&>(block));
        break;
    case BlockType::ZInput: Count(needs.keys, needs.maxInput, NameNumber(block)); break;
    case BlockType::AtInput: Count(needs.at, needs.maxAt, NameNumber(block)); break;
    case BlockType::AqOutput: ++needs.aq; break;
    case BlockType::DataRegister: ++needs.dr; break;
    case BlockType::AddSubtract: ++needs.as; break;
    case BlockType::MulDiv: ++needs.md; break;
    case BlockType::Pid: ++needs.pid; break;
    case BlockType::Multiplexer: ++needs.mx; break;
    case BlockType::Ramp: ++needs.ar; break;
    case BlockType::Modbus: ++needs.mu; break;
    case BlockType::TruthTable: ++needs.bl; break;
    default: break;
    }
}

// Every condition must hold, and an exact match is enough. Where a terminal's number matters, the
// larger of count and highest number is compared, so a diagram with 2 outputs numbered 1 and 6
// needs a model with 6. Timers, counters, clocks and comparators are compared by count alone;
// their numbers are limited only in FitsFamily1.
bool ModelHolds(const CModelType& model, const DiagramNeeds& needs)
{
    return model.m_nAnalogInput >= std::max(needs.analogInputs, needs.maxAnalog)
        && model.m_nAT >= std::max(needs.at, needs.maxAt) && model.m_nAQ >= needs.aq && model.m_nDR >= needs.dr
        && model.m_nInput >= std::max(needs.inputs, needs.maxInput)
        && model.m_nL >= std::max(needs.links, needs.maxLink)
        && model.m_nOutput >= std::max(needs.outputs, needs.maxOutput)
        && model.m_nPWM >= std::max(needs.pwm, needs.maxPwmOption)
        && model.m_nHighSpeedInput >= std::max(needs.fastInputs, needs.maxFast)
        && model.m_nCounter >= needs.counters && model.m_nAnalogCompare >= needs.comparators
        && model.m_nAS >= needs.as && model.m_nMD >= needs.md && model.m_nPID >= needs.pid
        && model.m_nMX >= needs.mx && model.m_nAR >= needs.ar && model.m_nRTC >= needs.clocks
        && model.m_nTimer >= needs.timers && model.m_nX >= needs.xInputs && model.m_nY >= needs.yOutputs
        && model.m_nZ >= needs.keys && model.m_nMU >= needs.mu;
}

bool FitsFamily1(const DiagramNeeds& needs, int functionBlocks)
{
    // The counts cannot be negative, so the sum is zero only when none of these block kinds is
    // present; a single one rules family 1 out.
    const bool noFamily0Blocks =
        needs.at + needs.aq + needs.dr + needs.as + needs.md + needs.pid + needs.mx + needs.ar + needs.mu + needs.bl == 0;
    // One ceiling serves all these kinds, so the largest number decides: a marker numbered 16
    // fails the test even if every timer and counter is below 15.
    const int highest = std::max({needs.maxMarker, needs.maxHmi, needs.maxTimer, needs.maxClock,
                                  needs.maxComparator, needs.maxCounter});
    return needs.fitsFamily1 && functionBlocks <= kFamily1BlockLimit && noFamily0Blocks
        && highest <= kFamily1HighestNumber && needs.maxPwmOption <= 1 && needs.lastPwmKind <= 1
        && needs.lastCompareMode <= 5;
}
} // namespace

BYTE CTamblePCView::FindFittingModels()
{
    DiagramNeeds needs;
    for (int i = 0; i < m_Items.m_nCount && i < int(m_Items.m_items.size()); ++i)
        AddBlock(needs, *m_Items.m_items[size_t(i)]);
    // The seventh and eighth inputs of eight-input relays are numbered 9 and 10.
    if (needs.maxInput == 9 || needs.maxInput == 10)
        needs.maxInput = 8;
    // Indexes are collected in table order, and the same index looks up the model code. Without a
    // document the list stays empty, though the family 1 verdict is still worked out from the
    // blocks.
    m_fitModelList.clear();
    const CTamblePCDoc* document = GetDocument();
    for (int index = 0; document && index < document->m_nModelCount; ++index) {
        if (!ModelHolds(document->m_pModelTypes[size_t(index)], needs))
            continue;
        if (needs.fastCounter && (GetBrandModelCode(index) & kNoFastCounterBit))
            continue;
        m_fitModelList.push_back(index);
    }
    return FitsFamily1(needs, m_Resources.CountFunctionBlocks()) ? 1 : 0;
}

void CTamblePCView::OnSelectModel()
{
    CTamblePCDoc* document = GetDocument();
    if (!document)
        return;
    // Has to run before the dialog is filled, since it also rebuilds the m_fitModelList that is
    // copied into the dialog below.
    const BYTE fitsFamily1 = FindFittingModels();
    CSelectModelDlg dialog;
    dialog.m_bFamilyAllowed = fitsFamily1;
    g_pView = this;
    dialog.m_bFromCommand = TRUE;
    dialog.m_fitModelList = m_fitModelList;
    dialog.m_nSelected = document->m_nModelIndex;
    dialog.m_pSelected = document->m_pModel.get();
    dialog.m_nFamily = document->m_nModelFamily;
    dialog.m_pModelTypes = document->m_pModelTypes;
    dialog.m_strDescriptions = document->m_strModelDescriptions;
    if (dialog.DoModal() != IDOK || !dialog.m_pSelected)
        return;
    // Confirming the same model and family ends here, so the undo history is kept and the document
    // is not marked as modified.
    if (dialog.m_nSelected == document->m_nModelIndex && dialog.m_nFamily == document->m_nModelFamily)
        return;
    document->m_nModelIndex = dialog.m_nSelected;
    document->TakeModelCode(GetBrandModelCode(dialog.m_nSelected));
    document->m_nModelFamily = dialog.m_nFamily;
    // Copies only as many entries as both tables have, so neither is read or written past its end.
    const size_t offered = std::min(dialog.m_pModelTypes.size(), document->m_pModelTypes.size());
    std::copy_n(dialog.m_pModelTypes.begin(), offered, document->m_pModelTypes.begin());
    // The dialog was given the document's own record, and m_pSelected may still point to it when
    // only the family changed. Cloning before the swap gives the document a separate object, which
    // then gets the chosen index.
    CModelType* chosen = dialog.m_pSelected->Clone();
    chosen->m_nIndex = dialog.m_nSelected;
    // The replaced record is owned here, so it stays alive while ApplyModelRecord uses it and is
    // freed when the function returns.
    std::unique_ptr<CModelType> old(document->SwapModelRecord(chosen));
    document->ApplyModelRecord(old.get());
    // A model without X inputs takes no extension units, so the panel setting is cleared before
    // the panel is laid out again.
    if (document->m_pModel->m_nX == 0)
        m_nPanelSetup[SETUP_EXTENSION_UNITS] = 0;
    Panel().LayoutPanel();
    if (CMainFrame* main = GetMainFrame())
        main->SetStatusText(4, document->m_pModel->m_strName);
    // A model change is not an undo step: the history starts over, and earlier edits can no longer
    // be undone.
    m_History.ResetHistory();
    Invalidate();
    document->SetModifiedFlag(TRUE);
}

void CTamblePCView::OnUpdateSelectModel(CCmdUI* pCmdUI)
{
    // A live link disables the command in either mode; without one, Key Pad mode allows it only
    // while the panel's display mode is 1.
    pCmdUI->Enable(!m_bLinked && (!m_bKeyPadMode || Panel().m_Panel.DisplayMode() == 1));
}

BYTE CTamblePCView::GetBrandModelCode(int modelIndex)
{
    return RelayModelCode(modelIndex);
}
