#pragma once
// Writes a request frame field by field after its header, with the digit
// rules of the protocol: Hex1 one hexadecimal digit, Hex2 two (high first),
// Dec2 two decimal digits (tens first). Used by the frame builders.
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

// The command indexes the shared builders close with, in the table in use.
inline const RelayBuilderIndexes& BuilderIndexes()
{
    return CRelayCommandTable::InUse().Builders();
}

class CRelayFrameWriter {
public:
    explicit CRelayFrameWriter(BYTE* frame) : m_pFrame(frame)
    {
        CRelayProtocol::WriteFrameHeader(frame);
    }

    CRelayFrameWriter& Text(const char* text)
    {
        for (const char* ch = text; *ch; ++ch)
            Char(*ch);
        return *this;
    }
    CRelayFrameWriter& Char(char ch)
    {
        m_pFrame[m_nPos++] = BYTE(ch);
        return *this;
    }
    CRelayFrameWriter& Hex1(int value) { return Char(CRelayProtocol::NibbleToHex(value)); }
    CRelayFrameWriter& Hex2(int value) { return Hex1(value / 16).Hex1(value % 16); }
    CRelayFrameWriter& Dec2(int value) { return Hex1(value / 10).Hex1(value % 10); }

    // Checksum and ETX at the request length of the command index.
    void Finish(int commandIndex)
    {
        CRelayProtocol::FinishFrame(m_pFrame, CRelayCommandTable::RequestLength(commandIndex));
    }

private:
    BYTE* m_pFrame;
    int m_nPos = RELAY_HEADER_LENGTH;
};
