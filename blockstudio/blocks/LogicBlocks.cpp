// Logic gates, edges and latches.
#include "blocks/CAnd.h"
#include "blocks/CAndEdge.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/CXOR.h"

// Each line defines what DECLARE_SERIAL declares in the class. CItemBase is named as the base,
// although CPulse derives from CSimpleBlock, because that template declares no run-time record
// that could be named here. The last argument is the schema number.
IMPLEMENT_SERIAL(CPulse, CItemBase, 1)
IMPLEMENT_SERIAL(CRSTrigger, CItemBase, 1)
IMPLEMENT_SERIAL(CDif, CItemBase, 1)
IMPLEMENT_SERIAL(CDdif, CItemBase, 1)
IMPLEMENT_SERIAL(CAnd, CItemBase, 1)
IMPLEMENT_SERIAL(CAndEdge, CItemBase, 1)
IMPLEMENT_SERIAL(CNAnd, CItemBase, 1)
IMPLEMENT_SERIAL(CNAndEdge, CItemBase, 1)
IMPLEMENT_SERIAL(COR, CItemBase, 1)
IMPLEMENT_SERIAL(CNOR, CItemBase, 1)
IMPLEMENT_SERIAL(CXOR, CItemBase, 1)
IMPLEMENT_SERIAL(CNOT, CItemBase, 1)
