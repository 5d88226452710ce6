#pragma once
// The comment, wire and connection-point sections (and, from
// TableRecords.h, the table-record section) of the
// program file. Each section is an int count and its records in list
// order; the same field list serves writing and reading.
#include "core/Types.h"
#include "document/TableRecords.h"

#include <vector>

class CCommentList;
class CPinList;
class CProgramRecordIO;
class CWireList;

void ExchangeCommentSection(CProgramRecordIO& io, CCommentList& comments);
// Every wire is stored with exactly four route points: the caller gives
// wires not yet routed their default route first (CWireList::CalcPrintPages
// with the diagram they belong to); a wire still without a full route is
// padded with its last point (or the origin).
void ExchangeWireSection(CProgramRecordIO& io, CWireList& wires);
// `withExtraValue`: every record holds the pin's extra value (one early
// file variant).
void ExchangePinSection(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue);
