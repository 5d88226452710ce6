#include "OldProgramFile.h"

#include "CProgramImage.h"
#include "DiagramRecords.h"
#include "OldBlockRecords.h"
#include "OldWireRecords.h"

void ReadOldDiagramSections(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraFields)
{
    ReadOldBlockSection(io, image, withExtraFields);
    ReadOldWireSection(io, image.m_Wires);
    ExchangePinSection(io, image.m_Pins, withExtraFields);
    CompleteOldWireRoutes(image.m_Wires, image.m_Pins);
}
