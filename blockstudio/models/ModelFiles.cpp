/*
 * Works out the paths of the model files and loads the model type records. ReadModelTypes pulls
 * entries from the reader one at a time, and FillRecord spreads each over a CModelType through a
 * table of member pointers. The fields the file does not supply are then derived from those just
 * filled.
 */
#include "models/ModelFiles.h"

#include "diagram/Globals.h"
#include "fbd_app_ids.h"

#include <algorithm>

namespace {
const int kModbusNumbers = 250;

// The count of each key of a model type record, in file order.
int CModelType::* const kCountMembers[kModelTypeKeyCount] = {
    &CModelType::m_nInput, &CModelType::m_nAnalogInput, &CModelType::m_nOutput, &CModelType::m_nMarker,
    &CModelType::m_nNMarker, &CModelType::m_nX, &CModelType::m_nY, &CModelType::m_nL, &CModelType::m_nH,
    &CModelType::m_nPWM, &CModelType::m_nShift, &CModelType::m_nRTC, &CModelType::m_nTimer,
    &CModelType::m_nCounter, &CModelType::m_nAnalogCompare, &CModelType::m_nHighSpeedInput,
    &CModelType::m_nAS, &CModelType::m_nMD, &CModelType::m_nPID, &CModelType::m_nMX, &CModelType::m_nAR,
    &CModelType::m_nZ, &CModelType::m_nAT, &CModelType::m_nAQ, &CModelType::m_nDR,
};

// counts[key] goes to the member at the same position in kCountMembers, so that table's order must
// match the reader's key order. The second analog count, MU and the index are not set here.
void FillRecord(const ModelTypeEntry& entry, CModelType& record)
{
    record.m_strName = entry.strName;
    for (int key = 0; key < kModelTypeKeyCount; ++key)
        record.*kCountMembers[key] = entry.counts[key];
}
} // namespace

CString GetModelSpecFileName(const CString& libraryName)
{
    CString name;
    if (libraryName == kResourceLibraryFull) {
        name.LoadString(IDS_MODEL_SPEC_NAME);
        name += ".spe";
    } else if (libraryName == kResourceLibrarySimplified) {
        name.LoadString(IDS_MODEL_SPEC_NAME);
        name += "_Symplified.spe";
    }
    // Still empty when neither library name matched.
    return name;
}

CString GetModelDescriptionPath()
{
    return g_strProgramDir + "/" + GetModelSpecFileName(g_strResourceDll);
}

CString GetModelTypePath(int family)
{
    CString base;
    base.LoadString(IDS_MODEL_FILE_BASE);
    return g_strProgramDir + base + (family == 1 ? "2.typ" : ".typ");
}

BOOL ReadModelTypes(const CString& path, int count, BOOL bModbus, std::vector<CModelType>& records)
{
    CModelTypeFileReader reader;
    // Returning here leaves the caller's records untouched, since they are only resized further
    // down.
    if (!reader.Open(path))
        return FALSE;
    ModelTypeEntry entry;
    CModelType record;
    BOOL bReading = TRUE;
    records.assign(size_t(std::max(count, 0)), CModelType());
    for (int index = 0; index < count; ++index) {
        // After the first failed read the reader is not called again, yet the loop goes on so that
        // all count records are filled.
        if (bReading)
            bReading = reader.ReadRecord(entry);
        FillRecord(entry, record);
        record.m_nAnalogInput2 = record.m_nAnalogInput;
        // Needs m_nL from FillRecord above. It is assigned on every pass because record is reused:
        // a model without data links after one with them must drop from 250 to 0.
        record.m_nMU = bModbus && record.m_nL > 0 ? kModbusNumbers : 0;
        record.m_nIndex = index;
        records[size_t(index)] = record;
    }
    return TRUE;
}
