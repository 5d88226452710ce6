// The diagram of an old program file (version 2.5 and below).
#include "document/CProgramImage.h"
#include "document/CTamblePCDoc.h"
#include "document/legacy/OldBlockRecords.h"
#include "document/legacy/OldWireRecords.h"

void CTamblePCDoc::ReadOldProgram(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraFields)
{
    ReadOldBlocks(io, image, withExtraFields);
    ReadOldWires(io, image.m_Wires);
    ReadOldPins(io, image.m_Pins, withExtraFields);
    CompleteOldWireRoutes(image.m_Wires, image.m_Pins);
}

// Old files keep their connection points as current files do.
void CTamblePCDoc::ReadOldPins(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue)
{
    ReadPins(io, pins, withExtraValue);
}
