// The order of the download for older firmware and its block records.
#include "view/transfer/COldProgramDownload.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "view/CTamblePCView.h"
#include "view/transfer/OldInputSlots.h"

namespace {

// The range test depends on the order of the BlockType values: a type placed between Timer and Not
// is accepted here and needs a layout in COldBlockRecord::Write to be sent.
bool HasOldRecord(int type)
{
    return type == BlockType::Pulse || type == BlockType::RSTrigger
        || (type >= BlockType::Timer && type <= BlockType::Not);
}

} // namespace

COldProgramDownload::COldProgramDownload(CTamblePCView& view, CTamblePCDoc& document,
                                         CDownloadHost& host, const DownloadRelay& relay)
    : CDownloadSteps(view, host, relay), m_Document(document)
{
}

// The short names are written into the view's own items, wires and pins, so the result is held
// back until ConvertOldProgram has run. Returning early on a failed transfer would leave the open
// program with shortened names.
BOOL COldProgramDownload::Run()
{
    m_View.m_RecordBuilder.NormalizeNamesForOldFirmware();
    const BOOL written = WriteProgram();
    m_Document.ConvertOldProgram(&m_View);
    return written;
}

BOOL COldProgramDownload::WriteProgram()
{
    BeginProgress();
    if (!SendBlocks(HasOldRecord, [this](const CItemBase& block) { return SendBlock(block); }))
        return FALSE;
    if (!SendOperandFamilies([this](const CItemBase& item) { return EncodeOperand(item); }))
        return FALSE;
    if (!SendCharacters(kCharacterCount, kOldCharacterWrite))
        return FALSE;
    return SendClosingFrames();
}

// Names that do not start with B, empty ones included, are passed over as successes. A refused
// block or a failed exchange returns FALSE, and WriteProgram then sends nothing further.
BOOL COldProgramDownload::SendBlock(const CItemBase& block)
{
    if (block.m_strName.Left(1) != "B")
        return TRUE;
    if (RefusedBeforeVersion21(block))
        return FALSE;
    const int index = m_View.m_RecordBuilder.BuildOldBlockRecord(block, m_Frame);
    return index == 0 || CRelayProtocol::SendAndCheck(m_Frame, index, m_Reply) != 0;
}
