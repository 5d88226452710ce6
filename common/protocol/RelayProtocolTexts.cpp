#include "protocol/CRelayProtocol.h"

#include "core/CResourceLibrary.h"

#include <mutex>

namespace {

enum : UINT { IDS_BRAND_CODE = 62447 };

enum : int {
    CODED_ERROR_TEXTS = 8,
    STATION_ERROR_ENTRY = 9,
    BRAND_ERROR_ENTRY = 10,
};

// The block diagram editor's: error texts 1-8 are 62159-62166.
constexpr RelayTextIds kBlockDiagramTexts = {62159, 0, 62168, 62126, 62157};
RelayTextIds g_TextIds = kBlockDiagramTexts;

// The library generation the error texts were last loaded from; none yet.
constexpr long kTextsNotLoaded = -1;
long g_nTextsGeneration = kTextsNotLoaded;
// Over the texts and their generation: the monitor worker reads a text
// while the window thread may load them anew.
std::mutex g_TextsMutex;

void ReloadEntry(int entry, UINT id)
{
    CString text;
    if (text.LoadString(id) && !text.IsEmpty())
        g_ProtocolErrorText[entry - 1] = text;
}

// With the texts' lock held, so no reader sees them half loaded.
void ReloadHoldingTexts()
{
    for (int entry = 1; entry <= CODED_ERROR_TEXTS; ++entry)
        ReloadEntry(entry, g_TextIds.nFirstErrorText + UINT(entry - 1));
    if (g_TextIds.nStationErrorText != 0)
        ReloadEntry(STATION_ERROR_ENTRY, g_TextIds.nStationErrorText);
    ReloadEntry(BRAND_ERROR_ENTRY, g_TextIds.nBrandErrorText);
}

} // namespace

// The texts until the resource library's string table replaces them.
CString g_ProtocolErrorText[10] = {
    "Frame error ( no STX, EXT, CSM error, CMD error)",
    "Run mode and command disable",
    "Secret mode and command disable",
    "Data value over range",
    "DLV system ROM error",
    "DLV RTC not exist, can't operate RTC",
    "DLV the other error ",
    "Commands do not match DLV edit mode",
    "ID Number error",
    "Brand ID error",
};

void CRelayProtocol::LoadBrandCode()
{
    CString brand;
    if (!brand.LoadString(IDS_BRAND_CODE) || brand.IsEmpty())
        brand = kDefaultBrandCharacter;
    g_strBrandCode = brand;
}

void CRelayProtocol::UseTexts(const RelayTextIds& ids)
{
    const std::lock_guard<std::mutex> hold(g_TextsMutex);
    g_TextIds = ids;
    g_nTextsGeneration = kTextsNotLoaded;
}

const RelayTextIds& CRelayProtocol::Texts()
{
    return g_TextIds;
}

void CRelayProtocol::ReloadErrorTexts()
{
    const std::lock_guard<std::mutex> hold(g_TextsMutex);
    ReloadHoldingTexts();
}

// The generation is marked loaded only with the texts in place.
void CRelayProtocol::RefreshErrorTexts()
{
    const long generation = long(CResourceLibrary::Generation());
    const std::lock_guard<std::mutex> hold(g_TextsMutex);
    if (g_nTextsGeneration == generation)
        return;
    ReloadHoldingTexts();
    g_nTextsGeneration = generation;
}

CString CRelayProtocol::ErrorTextForCode(char code)
{
    const std::lock_guard<std::mutex> hold(g_TextsMutex);
    if (code >= '1' && code <= '8')
        return g_ProtocolErrorText[code - '1'];
    if (code == 'A')
        return g_ProtocolErrorText[BRAND_ERROR_ENTRY - 1];
    return CString();
}
