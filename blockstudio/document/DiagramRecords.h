#pragma once
// The comment, wire, connection-point and table-record sections of the
// program file. Each section is an int count and its records in list
// order; the same field list serves writing and reading.
#include "core/Types.h"

#include <vector>

class CCommentList;
class CPinList;
class CProgramRecordIO;
class CTreeTableRecord;
class CWireList;

void ExchangeCommentSection(CProgramRecordIO& io, CCommentList& comments);
// Every wire is stored with exactly four route points: a wire not yet
// routed gets its default points from the pins first, and a wire whose pins
// cannot be found is padded with its last point (or the origin).
void ExchangeWireSection(CProgramRecordIO& io, CWireList& wires, const CPinList& pins);
// `withExtraValue`: every record holds the pin's extra value (one early
// file variant).
void ExchangePinSection(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue);
void ExchangeTableRecords(CProgramRecordIO& io, std::vector<CTreeTableRecord>& records);
