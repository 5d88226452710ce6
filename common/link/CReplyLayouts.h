#pragma once
// The layouts one command's reply comes in, told apart by its first bytes.
// The transaction reads the bytes every layout holds, asks the decider how
// long the reply they begin is, and reads the rest of that same reply in the
// same attempt: the relay is asked once, whatever the layout, with no pause
// and nothing thrown away between the two reads.
#include "core/Types.h"

#include <functional>

struct CReplyLayouts {
    // Bytes every layout holds; read first.
    int shortLength = 0;
    // The whole reply's length, told from its first shortLength bytes:
    // shortLength when nothing follows. A length outside shortLength to
    // longLength is held to that range.
    std::function<int(const BYTE* head)> decide;
    // The longest layout of the command.
    int longLength = 0;
};
