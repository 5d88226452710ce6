// Keeping a simulated counter consistent after its parameters were edited.
#include "blocks/function/CCounter.h"
#include "view/CTamblePCView.h"

#include <algorithm>

// A counter that does not overtake its preset may hold a count above a
// lowered preset; it is brought back to the preset so the simulation goes on
// from a count the relay could hold.
void CTamblePCView::ClampCounterAfterEdit(CString name)
{
    if (!m_bSimulating || m_Items.m_nCount < 1)
        return;
    const int count = std::min<int>(m_Items.m_nCount, int(m_Items.m_items.size()));
    for (int i = 0; i < count; ++i) {
        auto* counter = dynamic_cast<CCounter*>(m_Items.m_items[i]);
        if (!counter || counter->m_strName != name)
            continue;
        if (counter->StopsAtPreset() && counter->m_nCurrent >= counter->m_nPreset)
            counter->m_nCurrent = counter->m_nPreset;
    }
}
