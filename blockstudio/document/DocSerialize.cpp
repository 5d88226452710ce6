// The program file: its header, the view's settings around the diagram
// sections, the rows that depend on the file's version, the tail that
// newer files add, and the hand-over of a file read whole.
#include "document/CTamblePCDoc.h"

#include "document/BlockRecords.h"
#include "document/BrandModelMap.h"
#include "document/CProgramFileVersion.h"
#include "document/CProgramImage.h"
#include "diagram/CProgramDiagram.h"
#include "document/DiagramRecords.h"
#include "diagram/Globals.h"

#include <algorithm>
#include "diagram/PanelSetupSettings.h"
#include "diagram/SheetPages.h"
#include "models/ModelFiles.h"
#include "document/ProgramRecordIO.h"
#include "fbd_app_ids.h"
#include "fbd_document_ids.h"
#include "fbd_file_ids.h"
#include "fbd_resource_ids.h"

#include "core/CArchiveException.h"
#include "core/CFile.h"

namespace {

const int kTitleFieldBytes = 1000;
const int kSummerTimeValues = 5;
// The first four and the last four Set Analog channels are stored apart.
const int kAnalogGroup = 4;

// Rows 2 to 10: the settings and document values before the diagram.
void ExchangeLeadingRows(CProgramRecordIO& io, CProgramImage& image)
{
    io.Int(image.m_nProgramPassword);
    io.Int(image.m_nPagesDown);
    io.Int(image.m_nPanelSetup[SETUP_COUNTER_RETAIN]);
    io.Int(image.m_nPanelSetup[SETUP_EXTENSION_UNITS]);
    io.Int(image.m_nPanelSetup[SETUP_EXTENSION_FLAG]);
    io.Int(image.m_nModelIndex);
    io.Int(image.m_nStationId);
    io.Int(image.m_nPanelSetup[SETUP_FLAG10]);
    io.Int(image.m_nPanelSetup[SETUP_FLAG9]);
}

void ExchangeAnalogChannels(CProgramRecordIO& io, CProgramImage& image, int first)
{
    for (int i = first; i < first + kAnalogGroup; ++i) {
        io.Int(image.m_nAnalogGain[i]);
        io.Int(image.m_nAnalogOffset[i]);
        io.Int(image.m_nAnalogSign[i]);
    }
}

// Rows 11 and 12.
void ExchangeAnalogAndCharacters(CProgramRecordIO& io, CProgramImage& image)
{
    ExchangeAnalogChannels(io, image, 0);
    io.Bytes(image.m_CharPoints, CProgramImage::kStoredCharPointBytes);
}

// Rows 17 to 20, in files above version 1.5.
void ExchangeTitleRows(CProgramRecordIO& io, CProgramImage& image)
{
    io.Int(image.m_nPanelSetup[SETUP_FLAG11]);
    for (CString& title : image.m_strTitle)
        io.FixedText(title, kTitleFieldBytes);
    io.Int(image.m_nPanelSetup[SETUP_KEYS_AS_INPUTS]);
    ExchangeAnalogChannels(io, image, kAnalogGroup);
}

// Rows 21 and 22, in files above version 2.5.
void ExchangeTableRows(CProgramRecordIO& io, CProgramImage& image)
{
    ExchangeTableRecords(io, image.m_TableRecords);
    io.Int(image.m_nPagesAcross);
}

// The rule of the summer-time mode that the file keeps with it: modes 1
// and 2 their own, any other mode the third; nullptr for mode 0.
int* StoredSummerTimeRule(CSysSettings& settings)
{
    switch (settings.m_nSummerTimeMode) {
    case 0: return nullptr;
    case 1: return settings.m_nSummerTimeRule[0];
    case 2: return settings.m_nSummerTimeRule[1];
    default: return settings.m_nSummerTimeRule[2];
    }
}

// Rows 23 to 28 as the program writes them.
void StoreTrailingRows(CProgramRecordIO& io, CProgramImage& image)
{
    for (int& value : image.m_nDeviceData)
        io.Int(value);
    io.Int(image.m_nPanelLanguage);
    io.Int(image.m_nPanelLanguageExtra);
    io.Int(image.m_SysSettings.m_nValues[SWM_SETTING_A]);
    io.Int(image.m_SysSettings.m_nValues[SWM_SETTING_B]);
    io.Int(image.m_SysSettings.m_nValues[SWM_SIGNED_VALUES]);
    io.Int(image.m_nModelFamily);
    io.Int(image.m_SysSettings.m_nSummerTimeMode);
    int noRule[kSummerTimeValues] = {};
    int* rule = StoredSummerTimeRule(image.m_SysSettings);
    for (int i = 0; i < kSummerTimeValues; ++i)
        io.Int(rule ? rule[i] : noRule[i]);
    io.Int(image.m_nPanelSetup[SETUP_MARKER_SCAN]);
}

// Row 23 of a file above version 3.3. A file that ends inside it holds the
// two panel language values in its first two slots: they move to their
// settings and the tail is not there. FALSE in that case.
BOOL ReadDeviceData(CProgramRecordIO& io, CProgramImage& image)
{
    for (int& value : image.m_nDeviceData) {
        if (!io.HasBytesLeft()) {
            // No panel language below 1, as in the tail: a 0 kept here
            // would be saved and read back as 1.
            image.m_nPanelLanguage = std::max(image.m_nDeviceData[0], 1);
            image.m_nPanelLanguageExtra = image.m_nDeviceData[1];
            image.m_nDeviceData[0] = 0;
            image.m_nDeviceData[1] = 1;
            return FALSE;
        }
        io.Int(value);
    }
    return TRUE;
}

void ReadSummerTime(CProgramRecordIO& io, CSysSettings& settings)
{
    io.Int(settings.m_nSummerTimeMode);
    int values[kSummerTimeValues] = {};
    for (int& value : values)
        io.Int(value);
    const int mode = settings.m_nSummerTimeMode;
    if (mode >= 1 && mode <= 3)
        std::copy(std::begin(values), std::end(values), settings.m_nSummerTimeRule[mode - 1]);
}

// Model family 1 keeps its own model table. Its files are read here, so
// that a missing file stops the read at this point; the table is taken
// over with the rest of the file. A missing file is told to the user: a
// program of family 1 with the table of family 0 would be saved wrongly.
BOOL ReadFamilyOneModels(CTamblePCDoc& doc, CProgramImage& image)
{
    std::vector<CString> descriptions;
    if (ReadModelDescriptions(GetModelDescriptionPath(), descriptions)
        && ReadModelTypes(GetModelTypePath(1), int(descriptions.size()), FALSE, image.m_FamilyModels))
        return TRUE;
    image.m_FamilyModels.clear();
    image.m_bFamilyModelsMissing = TRUE;
    doc.m_dlgMessage.m_strText.LoadString(IDS_MISSING_FILES);
    doc.m_dlgMessage.DoModal();
    return FALSE;
}

}  // namespace

void CTamblePCDoc::Serialize(CArchive& ar)
{
    CProgramDiagram* view = GetProgramDiagram();
    if (!view)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (ar.IsStoring())
        StoreProgram(ar, view);
    else
        LoadProgram(ar, view);
}

void CTamblePCDoc::StoreProgram(CArchive& ar, CProgramDiagram* view)
{
    CProgramImage image;
    image.TakeSettings(*view);
    image.m_nModelIndex = m_nModelIndex;
    image.m_nStationId = m_nStationId;
    image.m_nModelFamily = m_nModelFamily;

    CProgramRecordIO io(ar);
    m_strHeader.LoadString(IDS_FILE_HEADER);
    io.Text(m_strHeader);
    ExchangeLeadingRows(io, image);
    ExchangeAnalogAndCharacters(io, image);
    SettleSheetPages(*view);
    StoreComments(io, view->m_Comments);
    StoreBlocks(io, view->m_Items);
    StoreWires(io, view->m_Wires);
    StorePins(io, view->m_Pins);

    const CProgramFileVersion version(m_strHeader);
    if (version.IsAbove(1.5f))
        ExchangeTitleRows(io, image);
    if (version.IsSingleAbove(2.5f))
        ExchangeTableRows(io, image);
    StoreTrailingRows(io, image);
}

void CTamblePCDoc::LoadProgram(CArchive& ar, CProgramDiagram* view)
{
    CProgramRecordIO io(ar);
    CString header;
    io.Text(header);
    CProgramImage image;
    image.TakeSettings(*view);
    image.m_nModelIndex = m_nModelIndex;
    image.m_nStationId = m_nStationId;
    image.m_nModelFamily = m_nModelFamily;
    ExchangeLeadingRows(io, image);

    image.m_nModelIndex = MapBrandModel(CProgramFileVersion::BrandWord(header), image.m_nModelIndex);
    if (image.m_nModelIndex < 0) {
        m_bTypeOk = FALSE;
        return;
    }
    const CProgramFileVersion version(header);
    ReadProgram(io, image, header);
    if (image.m_bFamilyModelsMissing) {
        m_bModelFilesOk = FALSE;
        return;
    }
    TakeProgram(image, view, header);
    if (!version.IsSingleAbove(2.5f))
        FinishOldProgram(view);
}

void CTamblePCDoc::ReadProgram(CProgramRecordIO& io, CProgramImage& image, const CString& header)
{
    CString earlyHeader;
    earlyHeader.LoadString(IDS_EARLY_FILE_HEADER);
    const BOOL withExtraFields = !earlyHeader.IsEmpty() && header == earlyHeader;
    const CProgramFileVersion version(header);
    // Files of version 2.5 and below keep their blocks and wires in an
    // older layout and end after the title rows.
    const BOOL oldLayout = !version.IsSingleAbove(2.5f);

    ExchangeAnalogAndCharacters(io, image);
    ReadComments(io, image.m_Comments);
    if (oldLayout) {
        ReadOldProgram(io, image, withExtraFields);
    } else {
        ReadBlocks(io, image, BlockRecordForms::ForVersion(version), withExtraFields);
        ReadWires(io, image.m_Wires);
        ReadPins(io, image.m_Pins, withExtraFields);
    }
    if (version.IsAbove(1.5f))
        ExchangeTitleRows(io, image);
    if (oldLayout)
        return;
    ExchangeTableRows(io, image);
    if (version.IsSingleAbove(3.3f) && !ReadDeviceData(io, image))
        return;
    ReadTail(io, image);
}

// Each group is there only when the file goes on at its start; a group once
// begun is read whole.
void CTamblePCDoc::ReadTail(CProgramRecordIO& io, CProgramImage& image)
{
    if (!io.HasBytesLeft())
        return;
    io.Int(image.m_nPanelLanguage);
    io.Int(image.m_nPanelLanguageExtra);
    if (image.m_nPanelLanguage < 1)
        image.m_nPanelLanguage = 1;

    if (!io.HasBytesLeft())
        return;
    io.Int(image.m_SysSettings.m_nValues[SWM_SETTING_A]);
    io.Int(image.m_SysSettings.m_nValues[SWM_SETTING_B]);
    io.Int(image.m_SysSettings.m_nValues[SWM_SIGNED_VALUES]);

    if (!io.HasBytesLeft())
        return;
    io.Int(image.m_nModelFamily);
    image.m_bFamilyInFile = TRUE;
    if (image.m_nModelFamily == 1 && !ReadFamilyOneModels(*this, image))
        return;

    if (!io.HasBytesLeft())
        return;
    ReadSummerTime(io, image.m_SysSettings);

    if (!io.HasBytesLeft())
        return;
    io.Int(image.m_nPanelSetup[SETUP_MARKER_SCAN]);
}

// The program read whole goes to the view and the document: the model
// table is read again for the file's model, and the operand allocation
// table shows the numbers the blocks take.
void CTamblePCDoc::TakeProgram(CProgramImage& image, CProgramDiagram* view, const CString& header)
{
    m_strHeader = header;
    image.GiveSettings(*view);
    image.SwapDiagram(*view);
    m_nModelIndex = image.m_nModelIndex;
    m_nStationId = image.m_nStationId;
    LoadModelTable();
    MarkOperandsOfDiagram(view);
    if (image.m_bFamilyInFile) {
        m_nModelFamily = image.m_nModelFamily;
        if (m_nModelFamily == 1 && !image.m_FamilyModels.empty())
            TakeFamilyOneModels(image, view);
    }
    g_nBlockLimit = BlockLimitOfFamily(m_nModelFamily);
}

void CTamblePCDoc::TakeFamilyOneModels(CProgramImage& image, CProgramDiagram* view)
{
    m_nModelCount = int(image.m_FamilyModels.size());
    m_pModelTypes = std::move(image.m_FamilyModels);
    m_strModelDescriptions.resize(size_t(m_nModelCount));
    for (int i = 0; i < m_nModelCount; ++i)
        m_pModelTypes[size_t(i)].m_nIndex = i;
    if (m_nModelIndex >= m_nModelCount)
        m_nModelIndex = 0;
    TakeModelFromTable();
    MarkOperandsOfDiagram(view);
}

void CTamblePCDoc::MarkOperandsOfDiagram(CProgramDiagram* view)
{
    if (m_pResourceTable)
        MarkBlockOperands(*m_pResourceTable, view->m_Items);
}

int CTamblePCDoc::MapBrandModel(CString brandWord, int storedIndex) const
{
    CString edition;
    edition.LoadString(IDS_EDITION_WORD);
    return EditionModelIndex(edition, BrandModelCode(brandWord, storedIndex));
}
