// The ladder program file.
#include "document/CQM5LADDERDoc.h"

void CQM5LADDERDoc::Serialize(CArchive&)
{
}
