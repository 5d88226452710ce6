#include "protocol/CRelayProtocol.h"

#include "protocol/HexDigits.h"
#include "protocol/RelayFrameWriter.h"
#include "protocol/RelayReply.h"

namespace {

struct SettingField {
    int nSetting; // numbered from 1, as the builder's arguments
    int nDigits;  // 1: one hexadecimal digit; 2: two decimal digits
    BOOL bReadBack;
};

// The 25 characters of "SWN" from byte 8, in frame order; the "SRN" reply
// carries the settings at the same places but the relay gives back only the
// marked ones.
constexpr SettingField kSettingLayout[] = {
    {1, 1, TRUE},   {2, 2, FALSE},  {3, 1, FALSE},  {5, 2, FALSE},  {6, 1, FALSE},  {4, 2, FALSE},
    {7, 2, FALSE},  {8, 1, FALSE},  {10, 2, FALSE}, {11, 1, FALSE}, {9, 2, FALSE},  {12, 2, TRUE},
    {13, 1, TRUE},  {15, 2, TRUE},  {16, 1, TRUE},  {14, 2, TRUE},
};

enum : int { SETTINGS_POS = 8 };

int ReadField(const BYTE* reply, int pos, int digits)
{
    return digits == 1 ? HexDigitValue(char(reply[pos])) : CRelayReply::TwoDigitValue(reply, pos);
}

} // namespace

void CRelayProtocol::BuildSystemWriteN(BYTE* frame, const int settings[kSystemSettingCount])
{
    CRelayFrameWriter writer(frame);
    writer.Text("SWN");
    for (const SettingField& field : kSettingLayout) {
        const int value = settings[field.nSetting - 1];
        if (field.nDigits == 1)
            writer.Hex1(value);
        else
            writer.Dec2(value);
    }
    writer.Finish(BuilderIndexes().nSystemWriteN);
}

void CRelayProtocol::BuildSystemReadN(BYTE* frame)
{
    BuildRequest(frame, "SRN", BuilderIndexes().nSystemReadN);
}

BOOL CRelayProtocol::StoreSystemSettingsN(const BYTE* reply, int length, int settings[kSystemSettingCount])
{
    if (!CRelayReply::IsAccepted(reply, length, CRelayCommandTable::ReplyLength(BuilderIndexes().nSystemReadN), "SR"))
        return FALSE;
    int pos = SETTINGS_POS;
    for (const SettingField& field : kSettingLayout) {
        const int value = ReadField(reply, pos, field.nDigits);
        if (field.bReadBack && value >= 0)
            settings[field.nSetting - 1] = value;
        pos += field.nDigits;
    }
    return TRUE;
}
