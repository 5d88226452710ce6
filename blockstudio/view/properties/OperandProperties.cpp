// The parameters of operand blocks (inputs, outputs, markers, screens,
// analog operands, PWM, shift and data link), of BL and of the blocks that
// have only a label.
#include "view/CTamblePCView.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAinput.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CItemBase.h"
#include "blocks/CV.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "dialogs/analog/CAQDlg.h"
#include "dialogs/analog/CAinputDlg.h"
#include "dialogs/analog/CVDlg.h"
#include "dialogs/blocks/CATDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/blocks/CBlockNoteDlg.h"
#include "dialogs/blocks/CHMIDlg.h"
#include "dialogs/blocks/CHSInputDlg.h"
#include "dialogs/blocks/CInputDlg.h"
#include "dialogs/function/CLinkDlg.h"
#include "dialogs/blocks/CMarkerDlg.h"
#include "dialogs/blocks/CNMarkerDlg.h"
#include "dialogs/blocks/COutputDlg.h"
#include "dialogs/function/CPWMDlg.h"
#include "dialogs/function/CShiftDlg.h"
#include "dialogs/blocks/CXDlg.h"
#include "dialogs/blocks/CYDlg.h"
#include "dialogs/blocks/CZDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include <cstdlib>

namespace BlockProperties {

namespace {

// Each is the start of a run with one entry per AQ channel. The runs lie four entries apart, so
// they stay separate for up to four channels.
const int kAqModeData = 7;    // device data entries of the AQ output modes
const int kAqValueData = 11;  // and of their raw values

// The types whose renaming makes ChangeOperand refresh the HMI screens.
bool ShowsOnHmiScreens(int type)
{
    return type == BlockType::Input || type == BlockType::XInput || type == BlockType::Marker
        || type == BlockType::NMarker || type == BlockType::ZInput;
}

// The channel of an analog operand from the two decimal digits after its
// prefix; -1 when they name none of the view's channels.
int ChannelIndexOf(const CString& name, int prefixLength)
{
    // With prefix length 2, "Ai03" gives the digits "03", channel 3 and index 2. "V00" gives -1
    // because channels count from 1, and "V1" gives -1 because one digit is too few. Characters
    // after the second digit are ignored.
    const CString digits = name.Mid(prefixLength, 2);
    if (digits.GetLength() != 2 || !isdigit(digits[0]) || !isdigit(digits[1]))
        return -1;
    const int channel = std::atoi(digits);
    return channel >= 1 && channel <= CProgramDiagram::kAnalogChannels ? channel - 1 : -1;
}

// Guards the view's channel array against the -1 of ChannelIndexOf and against a dialog index
// beyond the last channel.
bool IsChannel(int index)
{
    return index >= 0 && index < CProgramDiagram::kAnalogChannels;
}

// The operand change after OK: a name of another number renames the block
// in its wires and moves the used mark. A name the family does not hold
// (index -1) moves no mark.
void ChangeOperand(CTamblePCView& view, CItemBase& block, int family, int oldIndex, int newIndex,
                   const CString& newName)
{
    if (newIndex == oldIndex || newIndex < 0)
        return;
    // The wires come first: RenameInWires finds pins and split points by the old name, which the
    // next line overwrites.
    view.RenameInWires(block.m_strName, newName);
    block.m_strName = newName;
    COperandFamily& pool = view.GetDocument()->m_pResourceTable->GetFamily(family);
    // Indexes count from 0 and the family's used marks from 1. Changing I01 to I03 takes index 0
    // to 2, so mark 1 is released and mark 3 set.
    if (oldIndex >= 0)
        pool.SetUsed(oldIndex + 1, FALSE);
    pool.SetUsed(newIndex + 1, TRUE);
    // Done last, because the refresh blanks screen fields whose block is gone and so has to see
    // the block under its new name.
    if (ShowsOnHmiScreens(block.m_nType))
        RefreshHmiTexts(view);
}

// Runs an operand dialog on the block. fill gives the type's own fields to
// the dialog; take(newIndex) writes them back after OK, before the rename.
template <class Dialog, class Fill, class Take>
void RunOperandDialog(CTamblePCView& view, CItemBase& block, Dialog& dialog, int family, Fill fill, Take take)
{
    // The frame shared by most operand types: common fields in, fill, the modal dialog, label
    // back, take, rename. Fields this function does not set, such as a diagram pointer, the caller
    // must set before the call or in fill.
    CTamblePCDoc* document = view.GetDocument();
    dialog.m_pModel = document->m_pModel.get();
    dialog.m_pResources = document->m_pResourceTable.get();
    // Simulation locks only the name; the label and the type's own fields are still taken back
    // after OK.
    dialog.m_bNameEditable = view.m_bSimulating ? 0 : 1;
    dialog.m_strLabel = block.m_strLabel;
    dialog.m_strName = block.m_strName;
    fill(dialog);
    // Both the old and the new name go through the dialog's own lookup, so that ChangeOperand
    // compares indexes of the same kind.
    const int oldIndex = dialog.FindOperandIndex(block.m_strName);
    // Any other result than OK leaves before the first write, so the block, the view's values and
    // the used marks stay as they were.
    if (dialog.DoModal() != IDOK)
        return;
    block.m_strLabel = dialog.m_strLabel;
    const int newIndex = dialog.FindOperandIndex(dialog.m_strName);
    // take still sees the block under its old name, while newIndex already belongs to the chosen
    // one. The index may be negative, so a take that uses it to index an array must check it.
    take(dialog, newIndex);
    ChangeOperand(view, block, family, oldIndex, newIndex, dialog.m_strName);
}

// For operands with no fields beyond label and name, so both callbacks are empty.
template <class Dialog>
void EditPlainOperand(CTamblePCView& view, CItemBase& block, int family)
{
    Dialog dialog;
    RunOperandDialog(view, block, dialog, family, [](Dialog&) {}, [](Dialog&, int) {});
}

// The value shown comes from the view's channel of the old name, and the typed one goes to the
// channel of the new name. Renaming Ai02 to Ai04 reads entry 1 and writes entry 3; entry 1 keeps
// its value.
void EditAnalogInput(CTamblePCView& view, CAinput& input)
{
    CAinputDlg dialog;
    const int channel = ChannelIndexOf(input.m_strName, 2);
    RunOperandDialog(
        view, input, dialog, CResourceTable::FAMILY_AI,
        [&](CAinputDlg& d) { d.m_fValue = IsChannel(channel) ? view.m_fAnalogIn[channel] : 0.0f; },
        [&](CAinputDlg& d, int newIndex) {
            input.m_fValue = d.m_fValue;
            if (IsChannel(newIndex))
                view.m_fAnalogIn[newIndex] = d.m_fValue;
        });
}

// The frequency is kept twice, in the block and in the view's setting for the chosen input, and
// both are written here so that they agree.
void EditHighSpeedInput(CTamblePCView& view, CHSInput& input)
{
    CHSInputDlg dialog;
    RunOperandDialog(
        view, input, dialog, CResourceTable::FAMILY_HSI, [&](CHSInputDlg& d) { d.m_nSetValue = input.m_nFrequency; },
        [&](CHSInputDlg& d, int newIndex) {
            input.m_nFrequency = d.m_nSetValue;
            view.SetHsInputSetting(newIndex, d.m_nSetValue);
        });
}

// The show flag lives in the block alone, so the operand index is of no use to take.
void EditHmi(CTamblePCView& view, CHMI& hmi)
{
    CHMIDlg dialog;
    RunOperandDialog(
        view, hmi, dialog, CResourceTable::FAMILY_H, [&](CHMIDlg& d) { d.m_nDisplayMode = hmi.m_nShowFlag; },
        [&](CHMIDlg& d, int) { hmi.m_nShowFlag = d.m_nDisplayMode; });
}

// The raw 0..4095 value of an analog output on its 0..1000 scale, rounded.
int AqScaled(int raw)
{
    // The cast cuts off the fraction, so adding 0.5 rounds values from 0 up. Raw 4095 gives 1000,
    // and 2048 gives 500.12, hence 500.
    return int(raw * 1000.0 / 4095.0 + 0.5);
}

// The dialog covers the modes and values of all AQ channels, whichever output was opened, so OK
// writes back every channel and not just the block's own.
void EditAnalogOutput(CTamblePCView& view, CAQ& output)
{
    CAQDlg dialog;
    RunOperandDialog(
        view, output, dialog, CResourceTable::FAMILY_AQ,
        [&](CAQDlg& d) {
            for (int i = 0; i < CAQDlg::kChannels; ++i) {
                d.m_anMode[i] = view.m_nDeviceData[kAqModeData + i];
                d.m_anValue[i] = view.m_nDeviceData[kAqValueData + i];
            }
            // A name without a valid channel shows 0 instead of reading past the dialog's array.
            const int own = ChannelIndexOf(output.m_strName, 2);
            d.m_nValue = own >= 0 && own < CAQDlg::kChannels ? d.m_anValue[own] : 0;
            // With a source wired to input 1, the value is offered as locked.
            d.m_bValueLocked = view.HasInputSource(output.m_strName, 1);
        },
        [&](CAQDlg& d, int) {
            // The block keeps the scaled value, while the device data below keeps the raw ones
            // from the dialog's arrays.
            output.m_nOutput = AqScaled(d.m_nValue);
            for (int i = 0; i < CAQDlg::kChannels; ++i) {
                view.m_nDeviceData[kAqModeData + i] = d.m_anMode[i];
                view.m_nDeviceData[kAqValueData + i] = d.m_anValue[i];
            }
        });
}

// The V value: the typed channel value through the channel's gain and
// offset; the analog input of the same channel takes the typed value.
void EditVValue(CTamblePCView& view, CV& value)
{
    CVDlg dialog;
    // Set here because the shared frame does not know this field.
    dialog.m_pDiagram = &view;
    const int channel = ChannelIndexOf(value.m_strName, 1);
    RunOperandDialog(
        view, value, dialog, CResourceTable::FAMILY_V,
        [&](CVDlg& d) { d.m_fValue = IsChannel(channel) ? view.m_fAnalogIn[channel] : 0.0f; },
        [&](CVDlg& d, int newIndex) {
            // The value is read from the dialog's text, and text that does not begin with a number
            // counts as 0.
            const float typed = float(std::atof(d.m_strValue));
            if (IsChannel(newIndex))
                view.m_fAnalogIn[newIndex] = typed;
            // The offset is read as a whole number, so a fraction in its text is lost. A typed 2.5
            // with gain 3 and offset 10 gives 17.5; the channel itself keeps the unscaled 2.5.
            value.m_fValue = float(std::atoi(d.m_strOffset) + typed * d.m_nGain);
            // The two digits after the "V" are reused, so "V03" leads to "Ai03".
            const CString inputName = "Ai" + value.m_strName.Mid(1, 2);
            for (CItemBase* item : view.m_Items.m_items) {
                if (item->m_strName == inputName) {
                    // The cast goes by the name alone, so it relies on this name belonging to an
                    // analog input block. The search stops at the first match.
                    static_cast<CAinput*>(item)->m_fValue = typed;
                    break;
                }
            }
        });
}

void EditDataLink(CTamblePCView& view, CLink& link)
{
    CLinkDlg dialog;
    RunOperandDialog(
        view, link, dialog, CResourceTable::FAMILY_L,
        [&](CLinkDlg& d) {
            d.m_nGroupMode = link.m_nMode;
            d.m_nFamily = link.m_nFamily;
            d.m_nFirst = link.m_nFirst;
            d.m_nLinkBit = link.m_nLinkBit;
            d.m_nCount = link.m_nCount;
            // The station's place within a group of eight, so station 11 gives 3. It is
            // information for the dialog and is not written back.
            d.m_nStationGroup = view.GetDocument()->m_nStationId % 8;
        },
        [&](CLinkDlg& d, int) {
            link.m_nMode = d.m_nGroupMode;
            link.m_nFamily = d.m_nFamily;
            link.m_nFirst = d.m_nFirst;
            link.m_nLinkBit = d.m_nLinkBit;
            link.m_nCount = d.m_nCount;
        });
}

// The shift block's run: its operand family and first number as one value,
// family x 256 + first, and its length.
void EditShift(CTamblePCView& view, CShift& shift)
{
    // Fills its dialog by itself instead of through RunOperandDialog and takes back just the label
    // and the run: the block keeps its name, and no used mark moves.
    CTamblePCDoc* document = view.GetDocument();
    CShiftDlg dialog;
    dialog.m_pModel = document->m_pModel.get();
    dialog.m_pResources = document->m_pResourceTable.get();
    dialog.m_nModelFamily = document->m_nModelFamily;
    dialog.m_bNameEditable = view.m_bSimulating ? 0 : 1;
    dialog.m_bEditable = !view.m_bSimulating;
    dialog.m_strLabel = shift.m_strLabel;
    dialog.m_strName = shift.m_strName;
    // Packing and unpacking must use the same 256. Family 2 with first number 5 gives 517, and 517
    // / 256 and 517 % 256 give back 2 and 5. This holds while the first number stays within 0 to
    // 255.
    dialog.m_nKindStart = shift.m_nFamily * 256 + shift.m_nFirst;
    dialog.m_nCount = shift.m_nBits;
    if (dialog.DoModal() != IDOK)
        return;
    shift.m_strLabel = dialog.m_strLabel;
    shift.m_nFamily = dialog.m_nKindStart / 256;
    shift.m_nFirst = dialog.m_nKindStart % 256;
    shift.m_nBits = dialog.m_nCount;
}

void EditPwm(CTamblePCView& view, CPWM& pwm)
{
    CTamblePCDoc* document = view.GetDocument();
    CPWMDlg dialog;
    dialog.m_pModel = document->m_pModel.get();
    dialog.m_pResources = document->m_pResourceTable.get();
    dialog.m_nModelFamily = document->m_nModelFamily;
    dialog.m_bNumberEditable = !view.m_bSimulating;
    dialog.m_strLabel = pwm.m_strLabel;
    dialog.m_strNumber = pwm.m_strName;
    dialog.m_strOwnName = pwm.m_strName.Right(2);
    // The block counts kind and option from 1, the dialog from 0; the shift is undone after OK.
    dialog.m_nLayout = pwm.m_nKind - 1;
    dialog.m_nLayout2 = pwm.m_nOption - 1;
    for (int i = 0; i < CPWM::kStages; ++i) {
        dialog.m_anPulse[i] = pwm.m_nWidth[i];
        dialog.m_anPeriod[i] = pwm.m_nPeriod[i];
        dialog.m_anPulseRef[i] = pwm.m_nWidthSource[i];
        dialog.m_anPeriodRef[i] = pwm.m_nPeriodSource[i];
    }
    COperandFamily& family = document->m_pResourceTable->GetFamily(CResourceTable::FAMILY_P);
    // Looked up while the block still has its old name, for the comparison in ChangeOperand.
    const int oldIndex = family.FindName(pwm.m_strName);
    if (dialog.DoModal() != IDOK)
        return;
    pwm.m_strLabel = dialog.m_strLabel;
    for (int i = 0; i < CPWM::kStages; ++i) {
        pwm.m_nWidth[i] = dialog.m_anPulse[i];
        pwm.m_nPeriod[i] = dialog.m_anPeriod[i];
        pwm.m_nWidthSource[i] = dialog.m_anPulseRef[i];
        pwm.m_nPeriodSource[i] = dialog.m_anPeriodRef[i];
    }
    // Kept before the new kind overwrites it, since FollowPwmLayout changes pins only when the two
    // differ.
    const int oldKind = pwm.m_nKind;
    pwm.m_nKind = dialog.m_nLayout + 1;
    pwm.m_nOption = dialog.m_nLayout2 + 1;
    // Pins are found by the block's name, so they are brought into line while block and pins still
    // share the old one; the rename then carries the remaining pins along.
    FollowPwmLayout(view, pwm, oldKind, pwm.m_nKind);
    const CString newName = "P" + dialog.m_strNumber;
    // A negative index for the new name leaves name and marks alone, though the timings, label and
    // layout above are already stored.
    ChangeOperand(view, pwm, CResourceTable::FAMILY_P, oldIndex, family.FindName(newName), newName);
}

// The editor also opens while simulating or monitoring, but then with editing switched off. The
// block's fields travel through the shared exchange helpers in both directions.
void EditTruthTable(CTamblePCView& view, CBL& table)
{
    CBLDlg dialog;
    dialog.m_bEditable = !view.m_bSimulating && !view.m_bMonitoring;
    FillBlockDialog(dialog, table);
    if (dialog.DoModal() != IDOK)
        return;
    TakeBlockDialog(dialog, table);
}

// The fallback for types without a dialog of their own: type and name tell the dialog which block
// it shows, and only the label comes back.
void EditLabelOnly(CItemBase& block)
{
    CBlockNoteDlg dialog;
    dialog.SetBlock(block.m_nType, block.m_strName);
    dialog.m_strLabel = block.m_strLabel;
    if (dialog.DoModal() == IDOK)
        block.m_strLabel = dialog.m_strLabel;
}

} // namespace

// Each cast trusts m_nType to match the object's real class, so a new type needs a case whose cast
// fits it. Types without a case get the label dialog.
End EditOperandBlock(CTamblePCView& view, CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Input: EditPlainOperand<CInputDlg>(view, block, CResourceTable::FAMILY_I); break;
    case BlockType::AnalogInput: EditAnalogInput(view, static_cast<CAinput&>(block)); break;
    case BlockType::HighSpeedInput: EditHighSpeedInput(view, static_cast<CHSInput&>(block)); break;
    case BlockType::Output: EditPlainOperand<COutputDlg>(view, block, CResourceTable::FAMILY_Q); break;
    case BlockType::XInput: EditPlainOperand<CXDlg>(view, block, CResourceTable::FAMILY_X); break;
    case BlockType::YOutput: EditPlainOperand<CYDlg>(view, block, CResourceTable::FAMILY_Y); break;
    case BlockType::Marker: EditPlainOperand<CMarkerDlg>(view, block, CResourceTable::FAMILY_M); break;
    case BlockType::NMarker: EditPlainOperand<CNMarkerDlg>(view, block, CResourceTable::FAMILY_N); break;
    case BlockType::Hmi: EditHmi(view, static_cast<CHMI&>(block)); break;
    case BlockType::Pwm: EditPwm(view, static_cast<CPWM&>(block)); break;
    case BlockType::Shift: EditShift(view, static_cast<CShift&>(block)); break;
    case BlockType::DataLink: EditDataLink(view, static_cast<CLink&>(block)); break;
    case BlockType::ZInput: EditPlainOperand<CZDlg>(view, block, CResourceTable::FAMILY_Z); break;
    case BlockType::VInput: EditVValue(view, static_cast<CV&>(block)); break;
    case BlockType::AtInput: EditPlainOperand<CATDlg>(view, block, CResourceTable::FAMILY_AT); break;
    case BlockType::AqOutput: EditAnalogOutput(view, static_cast<CAQ&>(block)); break;
    case BlockType::TruthTable: EditTruthTable(view, static_cast<CBL&>(block)); break;
    default: EditLabelOnly(block); break;
    }
    // The edit functions report no result, so this is returned after Cancel as well as after OK.
    return End::Record;
}

} // namespace BlockProperties
