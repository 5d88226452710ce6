// The brand characters a relay of the suite answers with.
#include "protocol/CRelayProtocol.h"

BOOL CRelayProtocol::IsBrandAccepted(char requested, char replied)
{
    return replied == requested || replied == kAlternateBrandCharacter;
}

CString CRelayProtocol::BrandWordOf(char replied)
{
    return replied == kAlternateBrandCharacter ? CString(kAlternateBrandWord) : CString();
}
