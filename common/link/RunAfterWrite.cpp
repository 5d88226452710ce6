#include "link/RunAfterWrite.h"

#include "link/CLinkedView.h"

void OfferRunAfterWrite(const CLinkedView& view, const std::function<BOOL()>& ask,
                        const std::function<void()>& run)
{
    // The question is modal: the link's poll may find the relay gone
    // while it is up.
    if (view.IsLinked() && ask() && view.IsLinked())
        run();
}
