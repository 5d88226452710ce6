// The sections of the program file under their own names: each store and
// read is one use of the section's field list, which serves both.
#include "document/BlockRecords.h"
#include "document/CTamblePCDoc.h"
#include "document/DiagramRecords.h"

void CTamblePCDoc::StoreComments(CProgramRecordIO& io, CCommentList& comments)
{
    ExchangeCommentSection(io, comments);
}

void CTamblePCDoc::ReadComments(CProgramRecordIO& io, CCommentList& comments)
{
    ExchangeCommentSection(io, comments);
}

void CTamblePCDoc::StoreBlocks(CProgramRecordIO& io, const CItemList& items)
{
    StoreBlockSection(io, items);
}

void CTamblePCDoc::ReadBlocks(CProgramRecordIO& io, CProgramImage& image, const BlockRecordForms& forms,
                              BOOL withExtraText)
{
    ReadBlockSection(io, image, forms, withExtraText);
}

void CTamblePCDoc::StoreWires(CProgramRecordIO& io, CWireList& wires)
{
    ExchangeWireSection(io, wires);
}

void CTamblePCDoc::ReadWires(CProgramRecordIO& io, CWireList& wires)
{
    ExchangeWireSection(io, wires);
}

// The writer never stores the early variant's extra value.
void CTamblePCDoc::StorePins(CProgramRecordIO& io, CPinList& pins)
{
    ExchangePinSection(io, pins, FALSE);
}

void CTamblePCDoc::ReadPins(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue)
{
    ExchangePinSection(io, pins, withExtraValue);
}
