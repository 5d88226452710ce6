/*
 * Holds the steps and helpers that both program writes use. The steps build into the one m_Frame
 * and pass it to the relay protocol at once, so a frame must be sent before the next is built.
 * Progress goes through Step, which sets caption and range, and then Position.
 */
#include "view/transfer/CProgramWriteSteps.h"

#include "document/CQM5LADDERDoc.h"
#include "frames/ElementFrames.h"
#include "frames/RegisterFrames.h"
#include "operands/OperandKinds.h"
#include "check/LadderProgramCheck.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "toolwindows/TransferProgress.h"

#include "rungstudio_transfer_ids.h"

#include <cstdlib>

namespace {

const double kEightAnalogInputsAbove = 1.6;
const int kFewerAnalogInputs = 4;
const int kDataLinkCount = 8;
const int kGlyphRange = 40;

} // namespace

// The view must already have its progress window object and its document, as both are dereferenced
// here. The model code is taken once, for the untouched test.
CProgramWriteSteps::CProgramWriteSteps(CQM5LADDERView& view)
    : m_View(view), m_Progress(*view.m_pProgressDlg), m_Untouched(view.GetDocument()->m_nModelCode)
{
}

BOOL CProgramWriteSteps::WriteAnalogInputs()
{
    // atof reads the leading number and gives 0 for text without one, which leads to 4 channels.
    // "1.6" also gives 4, as the test is strictly above; "1.7" gives the full count.
    const int channels = std::atof(m_View.m_strFirmware) > kEightAnalogInputsAbove ? kAnalogInputChannels
                                                                                    : kFewerAnalogInputs;
    Step(IDS_WRITING_ANALOG_INPUTS, channels);
    for (int channel = 1; channel <= channels; ++channel) {
        Position(channel);
        if (IsUntouched(kKindAnalogIn, channel))
            continue;
        if (!Send(BuildAnalogInputWrite(m_Frame, m_View, channel)))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteSteps::WriteDataLinks()
{
    if (!HasModelBit(kModelHasDataLink))
        return TRUE;
    return WriteUsedElements(IDS_WRITING_DATA_LINKS, kDataLinkCount, kKindDataLink, kDataLinkCount, m_View.m_UsedL);
}

BOOL CProgramWriteSteps::WriteGlyphs(int count, int commandIndex)
{
    Step(IDS_WRITING_GLYPHS, kGlyphRange);
    // Glyphs count from 0, unlike elements and channels. The bar's range stays 40 whatever count
    // is passed.
    for (int glyph = 0; glyph < count; ++glyph) {
        Position(glyph);
        if (!BuildUserGlyphWrite(m_Frame, m_View, glyph) || !Send(commandIndex))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteSteps::WritePasswordAndStation()
{
    CRelayProtocol::BuildPassword(m_Frame, m_View.m_nPassword);
    if (!Send(LADDER_CMD_PASSWORD))
        return FALSE;
    // Reuses m_Frame, so the password exchange has to be finished first.
    CRelayProtocol::BuildWriteId(m_Frame, m_View.GetDocument()->m_nStationNo);
    return Send(LADDER_CMD_WRITE_ID);
}

BOOL CProgramWriteSteps::IsUntouched(int kind, int number) const
{
    return m_Untouched.IsUntouched(m_View, kind, number);
}

BOOL CProgramWriteSteps::HasModelBit(int bit) const
{
    return (m_View.GetDocument()->m_nModelCode & bit) != 0;
}

// Each exchange is given the same m_Reply, so a reply that matters must be read before the next
// send.
BOOL CProgramWriteSteps::Send(int commandIndex)
{
    return CRelayProtocol::Exchange(m_Frame, commandIndex, m_Reply);
}

BOOL CProgramWriteSteps::SendSized(int length, int commandIndex)
{
    return CRelayProtocol::ExchangeSized(m_Frame, length, commandIndex, m_Reply);
}

void CProgramWriteSteps::Step(UINT caption, int range)
{
    SetTransferProgressStep(m_Progress, caption, range);
}

void CProgramWriteSteps::Position(int position)
{
    SetTransferProgressPosition(m_Progress, position);
}
