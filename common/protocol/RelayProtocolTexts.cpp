#include "protocol/CRelayProtocol.h"

namespace {

enum : UINT {
    IDS_BRAND_CODE = 62447,
    IDS_FIRST_ERROR_TEXT = 62159, // error texts 1-8 are 62159-62166
    IDS_BRAND_ERROR_TEXT = 62168,
};

enum : int {
    CODED_ERROR_TEXTS = 8,
    BRAND_ERROR_ENTRY = 10,
};

void ReloadEntry(int entry, UINT id)
{
    CString text;
    if (text.LoadString(id) && !text.IsEmpty())
        g_ProtocolErrorText[entry - 1] = text;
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

void CRelayProtocol::ReloadErrorTexts()
{
    for (int entry = 1; entry <= CODED_ERROR_TEXTS; ++entry)
        ReloadEntry(entry, IDS_FIRST_ERROR_TEXT + UINT(entry - 1));
    ReloadEntry(BRAND_ERROR_ENTRY, IDS_BRAND_ERROR_TEXT);
}

CString CRelayProtocol::ErrorTextForCode(char code)
{
    if (code >= '1' && code <= '8')
        return g_ProtocolErrorText[code - '1'];
    if (code == 'A')
        return g_ProtocolErrorText[BRAND_ERROR_ENTRY - 1];
    return CString();
}
