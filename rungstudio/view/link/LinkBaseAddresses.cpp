// The data links that send this relay's operands use the block of eight
// link words its station number fixes.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"

namespace {

constexpr int kModelHasDataLinks = 0x20;
constexpr int kDataLinkCount = 8;
constexpr int kLinkWordsPerStation = 8;
constexpr int kStationBlocks = 8;
enum : int { DIRECTION_POS = 1, FIRST_WORD_POS = 4 };
constexpr BYTE kSendDirection = 1;

BYTE ToBcd(int value)
{
    return BYTE((value / 10) << 4 | value % 10);
}

} // namespace

void CQM5LADDERView::UpdateLinkBaseAddresses()
{
    const CQM5LADDERDoc* doc = GetDocument();
    if (!doc || !(doc->m_nModelCode & kModelHasDataLinks))
        return;
    const int firstWord = doc->m_nStationNo % kStationBlocks * kLinkWordsPerStation + 1;
    for (int number = 1; number <= kDataLinkCount; ++number) {
        BYTE* record = m_LinkTable.Record(number);
        if ((record[DIRECTION_POS] & 0x0F) == kSendDirection)
            record[FIRST_WORD_POS] = ToBcd(firstWord);
    }
}
