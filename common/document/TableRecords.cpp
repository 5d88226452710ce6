#include "document/TableRecords.h"

#include "diagram/CTreeTableRecord.h"
#include "document/ProgramRecordIO.h"

namespace {

// Smallest record: eight ints and three empty texts.
const int kMinTableRecordBytes = 8 * 4 + 3;

// The file keeps a record's members in an order of its own.
void ExchangeTableRecord(CProgramRecordIO& io, CTreeTableRecord& record)
{
    io.Int(record.m_nValue3);
    io.Int(record.m_nValue7);
    io.Int(record.m_nValue8);
    io.Int(record.m_nValue1);
    io.Int(record.m_nValue4);
    io.Int(record.m_nValue2);
    io.Int(record.m_nValue5);
    io.Int(record.m_nValue6);
    io.Text(record.m_strText3);
    io.Text(record.m_strText1);
    io.Text(record.m_strText2);
}

} // namespace

void ExchangeTableRecords(CProgramRecordIO& io, std::vector<CTreeTableRecord>& records)
{
    if (io.IsStoring()) {
        int count = int(records.size());
        io.Int(count);
    } else {
        records.assign(size_t(io.ReadCount(kMinTableRecordBytes)), CTreeTableRecord());
    }
    for (CTreeTableRecord& record : records)
        ExchangeTableRecord(io, record);
}
