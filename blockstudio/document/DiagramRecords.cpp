/*
 * Stores and reads the comment, wire and pin sections of a program file. Each section is a count
 * followed by its records, and one exchange function per record type names the fields in file
 * order for both directions. The section functions pass that exchange to ExchangeRecords, which
 * walks the existing list when storing and rebuilds it when reading. Changing the order of calls
 * in an exchange function therefore changes the file format.
 */
#include "document/DiagramRecords.h"

#include "diagram/CCommentList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"
#include "document/ProgramRecordIO.h"

#include <deque>

namespace {

// Smallest records of each section, for the check of its count.
const int kMinCommentBytes = 8 + 1 + 16 + 4 * 4;
const int kMinWireBytes = 1 + 4 + 1 + 4 + CWire::kRoutePoints * 8;
// Counts each text as one byte and leaves out the optional extra value, so the minimum of 31 bytes
// holds for both pin forms.
const int kMinPinBytes = 4 + 3 + 4 + 4 + 8 + 4 + 4;

// A section's count: written from the list, read and checked against the
// bytes the file holds.
template <class Record>
int ExchangeCount(CProgramRecordIO& io, const std::deque<Record>& records, int minRecordBytes)
{
    if (!io.IsStoring())
        return io.ReadCount(minRecordBytes);
    int count = int(records.size());
    io.Int(count);
    return count;
}

// Reading: the records go into a list emptied first; both directions walk
// the list's entries.
template <class Record, class Exchange>
void ExchangeRecords(CProgramRecordIO& io, std::deque<Record>& records, int& listCount,
                     int minRecordBytes, Exchange exchange)
{
    const int count = ExchangeCount(io, records, minRecordBytes);
    if (io.IsStoring()) {
        for (Record& record : records)
            exchange(record);
        return;
    }
    // Emptied only after the count has been read, so a failure there leaves the old list in place.
    records.clear();
    listCount = 0;
    for (int i = 0; i < count; ++i) {
        // A new record each time, so a field the file form lacks keeps its initial value and not
        // that of the record before.
        Record record;
        exchange(record);
        records.push_back(record);
        // Updated with every record, so count and list still agree if a later record ends the
        // reading with an exception.
        listCount = int(records.size());
    }
}

void ExchangePoint(CProgramRecordIO& io, int& x, int& y)
{
    io.Int(x);
    io.Int(y);
}

void ExchangeComment(CProgramRecordIO& io, CComment& comment)
{
    ExchangePoint(io, comment.m_nX, comment.m_nY);
    io.Text(comment.m_strText);
    io.Int(comment.m_rcText.left);
    io.Int(comment.m_rcText.top);
    io.Int(comment.m_rcText.right);
    io.Int(comment.m_rcText.bottom);
    // The second reserved value comes before the first in the file.
    io.Int(comment.m_nReserved2);
    io.Int(comment.m_nReserved1);
    io.Int(comment.m_nPage);
    io.Float(comment.m_fZoom);
}

// Four route points for storing, taken from the wire as it stands.
void CompleteRoute(CWire& wire)
{
    // A copy, because push_back may move the points. A route of A, B is stored as A, B, B, B and
    // an empty one as four points at 0, 0. The wire itself keeps the added points.
    const CPoint last = wire.m_points.empty() ? CPoint(0, 0) : wire.m_points.back();
    while (wire.m_points.size() < size_t(CWire::kRoutePoints))
        wire.m_points.push_back(last);
}

void ExchangeWire(CProgramRecordIO& io, CWire& wire)
{
    io.Text(wire.m_strTarget);
    io.Int(wire.m_nTargetPin);
    io.Text(wire.m_strSource);
    io.Int(wire.m_nSourcePin);
    if (io.IsStoring())
        CompleteRoute(wire);
    else
        wire.m_points.assign(size_t(CWire::kRoutePoints), CPoint(0, 0));
    // Needs the points to exist already, which both branches above ensure; a longer route is
    // stored with its first points only.
    for (int i = 0; i < CWire::kRoutePoints; ++i) {
        CPoint& point = wire.m_points[size_t(i)];
        ExchangePoint(io, point.x, point.y);
    }
}

void ExchangePin(CProgramRecordIO& io, CPin& pin, BOOL withExtraValue)
{
    io.Int(pin.m_nDirection);
    io.Text(pin.m_strOwner);
    io.Text(pin.m_strLabel);
    io.Text(pin.m_strSource);
    io.Int(pin.m_bConnected);
    io.Int(pin.m_nNumber);
    ExchangePoint(io, pin.m_nX, pin.m_nY);
    io.Int(pin.m_nLinkCount);
    io.Int(pin.m_nSourcePin);
    if (withExtraValue)
        io.Int(pin.m_nExtra);
}

}  // namespace

void ExchangeCommentSection(CProgramRecordIO& io, CCommentList& comments)
{
    ExchangeRecords(io, comments.m_comments, comments.m_nCount, kMinCommentBytes,
                    [&](CComment& comment) { ExchangeComment(io, comment); });
}

void ExchangeWireSection(CProgramRecordIO& io, CWireList& wires)
{
    ExchangeRecords(io, wires.m_wires, wires.m_nCount, kMinWireBytes,
                    [&](CWire& wire) { ExchangeWire(io, wire); });
}

void ExchangePinSection(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue)
{
    ExchangeRecords(io, pins.m_pins, pins.m_nCount, kMinPinBytes,
                    [&](CPin& pin) { ExchangePin(io, pin, withExtraValue); });
}
