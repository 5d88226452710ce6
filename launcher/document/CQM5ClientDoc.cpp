/*
 * Leaves the archive untouched when loading and when saving.
 */
#include "document/CQM5ClientDoc.h"

IMPLEMENT_DYNCREATE(CQM5ClientDoc, CDocument)

void CQM5ClientDoc::Serialize(CArchive&)
{
}
