#pragma once
// The detail text of a Parameters List row: the caption, the type's
// parameter lines and the label, built from the row record alone and
// joined by line feeds, none after the last line.
#include "dialogs/paramlist/CParamListRow.h"

CString BuildParamListDetails(const CParamListRow& row);
