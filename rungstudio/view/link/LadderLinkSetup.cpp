/*
 * Sets the shared link up with the ladder's brand code, protocol and prompts.
 */
#include "view/link/LadderLinkSetup.h"

#include "document/LadderGlobals.h"
#include "view/link/CLadderLinkPrompts.h"

#include "link/CLinkPort.h"
#include "protocol/CLadderRelayProtocol.h"

void UseLadderLink()
{
    g_strBrandCode = g_strBrandChar;
    CLadderRelayProtocol::UseLadderProtocol();
    // Static, because the port uses it after this returns.
    static CLadderLinkPrompts prompts;
    g_LinkPort.SetPrompts(&prompts);
}
