/*
 * Composes the relay's request frames in a buffer the caller owns; nothing is sent here. Commands
 * made of letters alone go through BuildRequest, while those with fields chain a
 * CRelayFrameWriter, whose constructor writes the header. The order of the chained calls is the
 * order of the bytes in the frame. Finish has to come last, since it sums what is already written
 * and places the trailer at the length the command table gives for the index. The buffer's size is
 * not passed, so it must hold the whole frame.
 */
#include "protocol/CRelayProtocol.h"

#include "protocol/RelayFrameWriter.h"

namespace {

struct CoilReadKind {
    int nCommandIndex;
    char chKind;
};

// Older and newer uploads read the same record kinds under their own indexes.
constexpr CoilReadKind kCoilReadKinds[] = {
    {16, 'Q'}, {75, 'Q'}, {17, 'Y'}, {110, 'Y'}, {18, 'M'}, {111, 'M'}, {19, 'N'}, {112, 'N'},
    {20, 'H'}, {113, 'H'}, {21, 'L'}, {116, 'L'}, {22, 'P'}, {118, 'P'}, {66, 'S'}, {117, 'S'},
};

char CoilReadKindLetter(int commandIndex)
{
    for (const CoilReadKind& kind : kCoilReadKinds)
        if (kind.nCommandIndex == commandIndex)
            return kind.chKind;
    // Zero stands for an index outside the table and makes BuildCoilRead write nothing.
    return '\0';
}

} // namespace

void CRelayProtocol::BuildClear(BYTE* frame)
{
    BuildRequest(frame, "CL", BuilderIndexes().nClear);
}

void CRelayProtocol::BuildRun(BYTE* frame)
{
    BuildRequest(frame, "RU", BuilderIndexes().nRun);
}

void CRelayProtocol::BuildStop(BYTE* frame)
{
    BuildRequest(frame, "ST", BuilderIndexes().nStop);
}

void CRelayProtocol::BuildReadId(BYTE* frame)
{
    CRelayFrameWriter writer(frame);
    const int fixedStation = CRelayCommandTable::InUse().Choices().nReadIdStation;
    // Zero or more replaces the station the header took from g_nStationNumber; a negative value
    // keeps it. The digits must be in place before Finish, whose checksum covers bytes 2-3.
    if (fixedStation >= 0) {
        frame[2] = BYTE(NibbleToHex(fixedStation / 10));
        frame[3] = BYTE(NibbleToHex(fixedStation % 10));
    }
    writer.Text("IR").Finish(BuilderIndexes().nReadId);
}

void CRelayProtocol::BuildReadMode(BYTE* frame)
{
    BuildRequest(frame, "MR", BuilderIndexes().nReadMode);
}

void CRelayProtocol::BuildSystemRead(BYTE* frame)
{
    BuildRequest(frame, "SR", BuilderIndexes().nSystemRead);
}

void CRelayProtocol::BuildSystemReadM(BYTE* frame)
{
    BuildRequest(frame, "SRM", BuilderIndexes().nSystemReadM);
}

void CRelayProtocol::BuildXRead(BYTE* frame)
{
    BuildRequest(frame, "XR", BuilderIndexes().nXRead);
}

void CRelayProtocol::BuildPassword(BYTE* frame, int password)
{
    // The low 16 bits go out as four hexadecimal digits, high first: 1234 is 0x04D2 and is sent as
    // "04D2".
    CRelayFrameWriter(frame)
        .Text("PA")
        .Hex1(password >> 12 & 0xF)
        .Hex1(password >> 8 & 0xF)
        .Hex1(password >> 4 & 0xF)
        .Hex1(password & 0xF)
        .Finish(BuilderIndexes().nPassword);
}

void CRelayProtocol::BuildWriteId(BYTE* frame, int id)
{
    // Two decimal digits hold 0-99; 7 is sent as "07".
    CRelayFrameWriter(frame).Text("IW").Dec2(id).Finish(BuilderIndexes().nWriteId);
}

void CRelayProtocol::BuildBlockRead2(BYTE* frame, int block)
{
    CRelayFrameWriter(frame).Text("DRB").Dec2(block).Finish(RELAY_CMD_BLOCK_READ2);
}

void CRelayProtocol::BuildBlockRead3(BYTE* frame, int block)
{
    // One digit of hundreds, then two decimal digits: 123 gives "1" and "23". BuildBlockRead2 has
    // no hundreds digit and so suits blocks up to 99.
    CRelayFrameWriter(frame)
        .Text("DRB")
        .Hex1(block / 100)
        .Dec2(block % 100)
        .Finish(RELAY_CMD_BLOCK_READ3);
}

void CRelayProtocol::BuildCoilRead(BYTE* frame, int number, int commandIndex)
{
    const char kind = CoilReadKindLetter(commandIndex);
    // Leaves before the writer is created, so for an unknown index the frame keeps its former
    // bytes, header included.
    if (!kind)
        return;
    // The number is hexadecimal here, 26 going out as "1A", unlike the decimal block numbers
    // above.
    CRelayFrameWriter(frame).Text("OR").Char(kind).Hex2(number).Finish(commandIndex);
}

void CRelayProtocol::BuildSystemWrite(BYTE* frame, int a, int b, int c, int d, int e)
{
    // The second digit is the relay's edit mode, the program's own.
    CRelayFrameWriter(frame)
        .Text("SW")
        .Hex1(a)
        .Char(CRelayCommandTable::InUse().Choices().chEditModeDigit)
        .Hex1(b)
        .Hex1(c)
        .Hex1(d)
        .Hex1(e)
        .Finish(BuilderIndexes().nSystemWrite);
}

void CRelayProtocol::BuildSystemWriteValues(BYTE* frame, char selector, int p1, int p2, int p3,
                                            int p4, int p5, int p6)
{
    // Each value takes two hexadecimal digits and so must lie in 0-255; 200 is sent as "C8".
    CRelayFrameWriter(frame)
        .Text("SW")
        .Char(selector)
        .Hex2(p1)
        .Hex2(p2)
        .Hex2(p3)
        .Hex2(p4)
        .Hex2(p5)
        .Hex2(p6)
        .Finish(BuilderIndexes().nSystemWriteValues);
}

void CRelayProtocol::BuildSystemWriteM(BYTE* frame, int a, int b, int c, int d, int e, int f)
{
    // e outside 6-90 means "not set" to the relay, sent as "00".
    const int sentE = e >= 6 && e <= 90 ? e : 0;
    // Only e is sent in decimal: 45 goes out as "45", while the other fields take one hexadecimal
    // digit each.
    CRelayFrameWriter(frame)
        .Text("SWM")
        .Hex1(a)
        .Hex1(b)
        .Hex1(c)
        .Hex1(d)
        .Dec2(sentE)
        .Hex1(f)
        .Finish(BuilderIndexes().nSystemWriteM);
}

void CRelayProtocol::BuildSystemReadArg(BYTE* frame, char selector)
{
    CRelayFrameWriter(frame).Text("SR").Char(selector).Finish(BuilderIndexes().nSystemReadArg);
}

void CRelayProtocol::BuildAnalogRead(BYTE* frame, int channel)
{
    // A single hexadecimal digit, enough for channels 0-15.
    CRelayFrameWriter(frame).Text("AR").Hex1(channel).Finish(BuilderIndexes().nAnalogRead);
}

void CRelayProtocol::BuildAnalogWrite(BYTE* frame)
{
    CRelayFrameWriter(frame).Text("AW");
}

void CRelayProtocol::BuildXWrite(BYTE* frame, int a, int b)
{
    CRelayFrameWriter(frame).Text("XW").Hex1(a).Hex1(b).Finish(BuilderIndexes().nXWrite);
}

void CRelayProtocol::BuildParamRead(BYTE* frame, int commandIndex, int channel)
{
    CRelayFrameWriter writer(frame);
    writer.Text("PR");
    // Channels count from 0 in the program and from 1 in the frame: channel 0 gives "AQ01", then
    // "01".
    if (commandIndex == RELAY_CMD_PARAM_READ_AQ)
        writer.Text("AQ0").Char(char('1' + channel)).Text("01");
    writer.Finish(RELAY_CMD_PARAM_READ_AQ);
}
