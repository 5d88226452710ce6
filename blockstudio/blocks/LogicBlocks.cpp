// Logic gates, edges and latches.
#include "CAnd.h"
#include "CAndEdge.h"
#include "CDdif.h"
#include "CDif.h"
#include "CNAnd.h"
#include "CNAndEdge.h"
#include "CNOR.h"
#include "CNOT.h"
#include "COR.h"
#include "CPulse.h"
#include "CRSTrigger.h"
#include "CXOR.h"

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
