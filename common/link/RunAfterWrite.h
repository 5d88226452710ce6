#pragma once
// The end of a write that stopped the running relay to put the whole
// program into it: the user is asked whether the relay runs again, and on
// yes it is started. Both only while the link is still up: Run! on a lost
// link would start the simulation on the PC instead, and a question about
// a relay that cannot be reached tells the user nothing true.
#include "core/Types.h"

#include <functional>

class CLinkedView;

void OfferRunAfterWrite(const CLinkedView& view, const std::function<BOOL()>& ask,
                        const std::function<void()>& run);
