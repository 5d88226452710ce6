#pragma once
// The ladder editor's protocol object: the shared frame builders and
// exchanges over the editor's link, closed with the ladder's command table
// ("IR" addressed to station 01, which any relay answers; the system write
// with edit mode 0, the ladder's), plus the error read. The ladder editor
// installs its table, texts and reply rules once at start-up.
#include "protocol/CRelayProtocol.h"

class CLadderRelayProtocol : public CRelayProtocol {
public:
    // The ladder's command table, its texts and its reply rules become
    // those of every frame and exchange of the program.
    static void UseLadderProtocol();

    // "ER": the relay's error code.
    static void BuildErrorRead(BYTE* frame);
};
