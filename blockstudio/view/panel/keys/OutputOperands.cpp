// What program editing needs to step an operand or an output element: the
// model's count of a family, the block type and name of an output kind,
// and a re-made block taking over the identity of the block it replaces.
#include "view/panel/CBlockRelayPanel.h"
#include "view/editing/ItemNamePrefix.h"

#include "diagram/CProgramDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "view/editing/NumberedBlocks.h"
#include "view/panel/keys/OutputKinds.h"

#include <cstdlib>

namespace {

const int kOutputKinds = 8;
const int kOutputTypes[kOutputKinds] = {BlockType::Output, BlockType::YOutput, BlockType::Marker, BlockType::NMarker, BlockType::Hmi,
                                        BlockType::DataLink, BlockType::Pwm, BlockType::Shift};

} // namespace

int OutputKindToType(int kind)
{
    return kind >= 0 && kind < kOutputKinds ? kOutputTypes[kind] : kind;
}

int CBlockRelayPanel::GetOperandCount(int outputKinds, int family)
{
    const CTamblePCDoc* document = m_host.GetDocument();
    if (!document || !document->m_pModel)
        return -1;
    const CModelType& model = *document->m_pModel;
    if (outputKinds) {
        const int counts[kOutputKinds] = {model.m_nOutput, model.m_nY, model.m_nMarker, model.m_nNMarker,
                                          model.m_nH,      model.m_nL, model.m_nPWM,    model.m_nShift};
        return family >= 0 && family < kOutputKinds ? counts[family] : -1;
    }
    switch (family) {
    case -1: return model.m_nAnalogInput;
    case 0: return model.m_nInput;
    case 1: return model.m_nX;
    case 2: return model.m_nOutput;
    case 3: return model.m_nY;
    case 4: return model.m_nMarker;
    case 5: return model.m_nNMarker;
    default: return -1;
    }
}

CString CBlockRelayPanel::MakeOutputName(int kind, int number)
{
    const CString prefix = GetItemNamePrefix(OutputKindToType(kind));
    CString digits;
    if (!prefix.IsEmpty() && prefix[0] == 'B')
        digits.Format("%03X", number);
    else
        digits = FormatHex2(number);
    return prefix + digits;
}

// The re-made block's inputs keep the sources the old block's inputs of the
// same label had in the diagram (a block not yet in it brought its own in
// the panel pins when it was re-made).
void CBlockRelayPanel::TakeOverBlockIdentity(CItemBase* block, const CItemBase* old)
{
    if (!block || !old)
        return;
    block->m_strName = old->m_strName;
    block->m_nX = old->m_nX;
    block->m_nY = old->m_nY;
    // A block of the same kind keeps its number (none yet: the commit gives one).
    int* number = NumberFieldOf(*block);
    if (number && block->m_nType == old->m_nType)
        *number = *NumberFieldOf(*old);
    for (CPin& pin : m_host.PanelPins().m_pins) {
        pin.m_strOwner = block->m_strName;
        const int label = std::atoi(pin.m_strLabel.c_str());
        if (pin.m_nDirection != 0 || label < 1 || label >= old->m_nPinCount)
            continue;
        for (int i = 0; i < WalkCount(m_program.m_Pins); ++i) {
            const CPin& oldPin = m_program.m_Pins.m_pins[i];
            if (oldPin.m_strOwner == old->m_strName && oldPin.m_nDirection == 0 && oldPin.m_strLabel == LabelText(label)
                && !oldPin.m_strSource.IsEmpty()) {
                pin.m_strSource = oldPin.m_strSource;
                pin.m_nSourcePin = oldPin.m_nSourcePin;
                pin.m_bConnected = 1;
                break;
            }
        }
    }
}
