// The reply layout of a block read. A relay answers a block read with the
// record of whatever block sits at that number; the record's type, carried in
// the reply's first bytes, tells its length.
#include "link/CRelayTransaction.h"

#include "link/CLinkedView.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

namespace {

enum : int {
    OLDER_TYPE_POS = 10,
    OLDER_MODE_POS = 12,
    NEWER_TYPE_POS = 11,
    NEWER_MODE_POS = 20,
    NEWER_SHORT_END_POS = 23, // the ETX of a short 24-byte record
    CMD_OLDER_SIMPLE = 8,
    CMD_NEWER_SIMPLE = 97,
    CMD_NEWER_SHORT = 139,
    // Every record holds its type, its mode and the short record's end
    // within its first bytes; the longest is an AR block's.
    RECORD_HEAD_LENGTH = 24,
    LONGEST_RECORD = 77,
};

struct TypeLayout {
    char type[3];
    int index;
};

// Types whose layout depends on nothing else.
constexpr TypeLayout kOlderLayouts[] = { { "1R", 14 }, { "1G", 15 } };
constexpr TypeLayout kNewerLayouts[] = {
    { "0B", 134 }, { "2S", 104 }, { "2D", 105 }, { "2I", 106 },
    { "2X", 107 }, { "2A", 108 }, { "2R", 109 }, { "3U", 132 },
};
// Types that a relay may also send as a short record.
constexpr TypeLayout kNewerLongLayouts[] = { { "1T", 98 }, { "1C", 100 }, { "1R", 102 }, { "1G", 103 } };

bool TypeIs(const BYTE* type, const char* text)
{
    return type[0] == BYTE(text[0]) && type[1] == BYTE(text[1]);
}

template <size_t N>
bool FindLayout(const TypeLayout (&layouts)[N], const BYTE* type, int& index)
{
    for (const TypeLayout& layout : layouts) {
        if (TypeIs(type, layout.type)) {
            index = layout.index;
            return true;
        }
    }
    return false;
}

void SelectOlderLayout(const BYTE* reply, int& index)
{
    const BYTE* type = reply + OLDER_TYPE_POS;
    const BYTE mode = reply[OLDER_MODE_POS];
    if (type[0] == '0')
        index = CMD_OLDER_SIMPLE;
    else if (TypeIs(type, "1T"))
        index = mode == '7' ? 10 : 9;
    else if (TypeIs(type, "1C"))
        index = mode == '7' ? 12 : mode == '8' ? 13 : 11;
    else
        FindLayout(kOlderLayouts, type, index);
}

void SelectNewerLayout(const BYTE* reply, int& index)
{
    const BYTE* type = reply + NEWER_TYPE_POS;
    const BYTE mode = reply[NEWER_MODE_POS];
    if (FindLayout(kNewerLayouts, type, index))
        return;
    if (type[0] == '0')
        index = CMD_NEWER_SIMPLE;
    else if (TypeIs(type, "1T") && mode == '7')
        index = 99;
    else if (TypeIs(type, "1C") && mode == '8')
        index = 101;
    else if (FindLayout(kNewerLongLayouts, type, index) && reply[NEWER_SHORT_END_POS] == RELAY_ETX)
        index = CMD_NEWER_SHORT;
}

} // namespace

BOOL CRelayTransaction::IsEmptyBlockSlot(const BYTE* reply) const
{
    return TypeIs(reply + (IsNewerFirmware() ? NEWER_TYPE_POS : OLDER_TYPE_POS), "00");
}

// An empty slot ("00") has the logic blocks' layout.
int CRelayTransaction::BlockLayout(const BYTE* reply, int index) const
{
    if (IsNewerFirmware())
        SelectNewerLayout(reply, index);
    else
        SelectOlderLayout(reply, index);
    return index;
}

int CRelayTransaction::ReadBlockRecord(const BYTE* request, int commandIndex, BYTE* reply)
{
    CReplyLayouts layouts;
    layouts.shortLength = RECORD_HEAD_LENGTH;
    layouts.decide = [this, commandIndex](const BYTE* head) {
        return CRelayCommandTable::ReplyLength(BlockLayout(head, commandIndex));
    };
    layouts.longLength = LONGEST_RECORD;
    return SendAndCheck(request, commandIndex, reply, layouts);
}
