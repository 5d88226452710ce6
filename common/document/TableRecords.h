#pragma once
// The table-record section of both editors' program files: an int count,
// then each record's eight ints and three texts in the file's own order.
#include <vector>

class CProgramRecordIO;
class CTreeTableRecord;

void ExchangeTableRecords(CProgramRecordIO& io, std::vector<CTreeTableRecord>& records);
