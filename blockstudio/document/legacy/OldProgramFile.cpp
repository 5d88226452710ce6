#include "document/legacy/OldProgramFile.h"

#include "document/CProgramImage.h"
#include "document/DiagramRecords.h"
#include "document/legacy/OldBlockRecords.h"
#include "document/legacy/OldWireRecords.h"

void ReadOldDiagramSections(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraFields)
{
    ReadOldBlockSection(io, image, withExtraFields);
    ReadOldWireSection(io, image.m_Wires);
    ExchangePinSection(io, image.m_Pins, withExtraFields);
    CompleteOldWireRoutes(image.m_Wires, image.m_Pins);
}
