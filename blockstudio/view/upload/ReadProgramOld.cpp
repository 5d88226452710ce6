// The upload from a relay with firmware 2.5 or lower: every block slot 1-99
// is asked for, then the operand families in their fixed counts and the
// settings; at the end the blocks no record carries, the wires by the
// operand numbers the sources name, and one layout. The names stay in the
// relay's old form; the document's conversion follows.
#include "view/CTamblePCView.h"

#include "view/upload/CUploadOldRecords.h"
#include "view/upload/CUploadSteps.h"
#include "view/upload/UploadDecoders.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include "fbd_read_ids.h"

#include <cstdlib>

namespace {

constexpr int kBlockSlots = 99;

const UploadCoilFamily kCoilFamilies[] = {
    { 'Q', IDS_READ_Q_COILS, 12, 16, 0, &CModelType::m_nOutput },
    { 'Y', IDS_READ_Y_COILS, 12, 17, 0, &CModelType::m_nY },
    { 'M', IDS_READ_M_COILS, 15, 18, 15, nullptr },
    { 'N', IDS_READ_N_COILS, 15, 19, 15, nullptr },
    { 'H', IDS_READ_H_COILS, 15, 20, 15, nullptr },
    { 'L', IDS_READ_L_COILS, 8, 21, 8, nullptr },
    { 'P', IDS_READ_P_COILS, 1, 22, 1, nullptr },
    { 'S', IDS_READ_S_COILS, 1, 66, 1, nullptr },
};

BOOL ReadBlocks(CUploadSteps& steps, CUploadOldRecords& records, const CPoint& start)
{
    for (int n = 1; n <= kBlockSlots; ++n) {
        steps.SetPosition(n);
        CRelayProtocol::BuildBlockRead2(steps.Frame(), n);
        if (!steps.SendBlockRead(RELAY_CMD_BLOCK_READ2) || !steps.PlaceBlockRecord(records, start))
            return FALSE;
    }
    return TRUE;
}

BOOL ReadEveryFrame(CTamblePCView& view, CUploadSteps& steps, const CPoint& start)
{
    CUploadOldRecords records(view);
    if (!ReadBlocks(steps, records, start) || !steps.ReadCoilFamilies(records, kCoilFamilies, start))
        return FALSE;
    steps.ReadAnalogSettings();
    if (!steps.ReadCharacters())
        return FALSE;
    steps.ReadSystemFlags();
    steps.ReadExtensionSettings();
    return TRUE;
}

// The block a timer, counter or analog input source means, by the number
// in the name's third character, and the output it comes from; nullptr
// when no block carries that number.
const CItemBase* NumberedSource(const CItemList& items, const CString& source, CString& label)
{
    const int n = CTamblePCView::HexCharValue(source[2]);
    for (const CItemBase* item : items.m_items) {
        if (source[0] == 'A' && item->m_nType == BlockType::AnalogInput
            && std::atoi(item->m_strName.Right(1).c_str()) == n) {
            label = "0";
            return item;
        }
        const auto* timer = dynamic_cast<const CTimer*>(item);
        if (source[0] == 'T' && timer && item->m_nType == BlockType::Timer) {
            if (timer->m_nNumber == n) {
                label = "1";
                return item;
            }
            if (timer->m_nMode == CTimer::kTwinFlashMode && timer->m_nNumber2 == n) {
                label = "2";
                return item;
            }
        }
        const auto* counter = dynamic_cast<const CCounter*>(item);
        if (source[0] == 'C' && counter && item->m_nType == BlockType::Counter && counter->m_nNumber == n) {
            label = "1";
            return item;
        }
    }
    return nullptr;
}

// A timer or counter number the relay's program does not use is no source;
// nor is a number no block read carries.
void JoinUploadedPoints(CTamblePCView& view, CUploadSteps& steps)
{
    steps.RemoveWires();
    for (int i = 0; i < view.m_Pins.m_nCount; ++i) {
        CPin& input = view.m_Pins.m_pins[size_t(i)];
        CString& source = input.m_strSource;
        const bool numbered = source.GetLength() >= 3 && (source[0] == 'T' || source[0] == 'C' || source[0] == 'A');
        if (numbered && source[0] != 'A' && !steps.IsNumberUsed(source[0], CTamblePCView::HexCharValue(source[2])))
            source.Empty();
        if (source.IsEmpty() || input.m_nDirection != 0)
            continue;
        CString label = "0";
        if (numbered) {
            const CItemBase* block = NumberedSource(view.m_Items, source, label);
            if (!block) {
                source.Empty();
                continue;
            }
            source = block->m_strName;
        }
        steps.LinkToOutput(input, source, label);
    }
}

} // namespace

void CProgramUpload::ReadProgramOld()
{
    CUploadSteps steps(m_View);
    const CPoint start = steps.StartPosition();
    if (!steps.Begin(kBlockSlots))
        return;
    const BOOL complete = ReadEveryFrame(m_View, steps, start);
    m_View.m_pPendingItem = nullptr;
    if (!complete)
        return;
    CreateDecodedSourceBlocks();
    CreateDecodedCoilBlocks();
    JoinUploadedPoints(m_View, steps);
    m_View.m_AutoAlign.AutoAlign();
    m_View.SaveUndoState();
    steps.End();
}
