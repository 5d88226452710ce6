// Whether a relay's model fits the program's model, by their model codes.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CLink.h"
#include "document/BrandModelMap.h"
#include "document/CTamblePCDoc.h"

#include "fbd_resource_ids.h"

namespace {

// Bits of a model code that the relay's model must have when the program's
// model has them (the program needs what they give), and bits the program's
// model must have when the relay's has them (the relay lacks what the
// program may use).
const unsigned kProgramNeeds = 0x04 | 0x10 | 0x20;
const unsigned kRelayLacks = 0x01 | 0x08;
const int kLinkGroups = 8;

BOOL CodesFit(unsigned relay, unsigned program)
{
    return (program & kProgramNeeds & ~relay) == 0 && (relay & kRelayLacks & ~program) == 0;
}

} // namespace

int CTamblePCView::MatchModuleModel(unsigned code, int testOnly)
{
    CTamblePCDoc* document = GetDocument();
    const unsigned programCode = GetBrandModelCode(document->m_nModelIndex);
    CString edition;
    edition.LoadString(IDS_EDITION_WORD);
    const int index = EditionModelIndex(edition, BYTE(code));
    if (index >= 0)
        m_nModuleModel = index;
    if (!CodesFit(code & 0xFF, programCode))
        return 1;
    if (!testOnly) {
        ApplyModuleModel(m_nModuleModel, document->m_nStationId);
        m_Resources.RebuildResourceUsage();
        m_History.ResetHistory();
        Invalidate(TRUE);
    }
    return -1;
}

void CTamblePCView::ApplyModuleModel(int modelIndex, int station)
{
    CTamblePCDoc* document = GetDocument();
    document->m_nModelIndex = modelIndex;
    document->TakeModelCode(GetBrandModelCode(modelIndex));
    document->SetModel(modelIndex, station);
    Panel().LayoutPanel();
}

void CTamblePCView::AssignDataLinkStation()
{
    const int group = GetDocument()->m_nStationId % kLinkGroups;
    for (CItemBase* item : m_Items.m_items) {
        CLink* link = item->m_nType == int(BlockType::DataLink) ? dynamic_cast<CLink*>(item) : nullptr;
        if (link && link->m_nMode == 0) {
            link->m_nStation = group;
            link->m_nLinkBit = group * kLinkGroups + 1;
        }
    }
}
