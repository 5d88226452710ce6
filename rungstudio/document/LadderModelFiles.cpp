/*
 * Builds the model file paths from resource strings and reads the model names. The description
 * file sets how many names are wanted, and the type file supplies them in order.
 */
#include "document/LadderModelFiles.h"
#include "document/LadderGlobals.h"

#include "models/ModelFileReader.h"
#include "rungstudio_ids.h"

#include <fstream>

namespace {

BOOL CanRead(const CString& path)
{
    return std::ifstream(path.c_str()).good();
}

} // namespace

CString LadderModelDescriptionPath()
{
    CString base;
    base.LoadString(IDS_LADDER_MODEL_SPEC);
    return g_strProgramDir + "/" + base + ".spe";
}

CString LadderModelTypePath(int capacityChoice)
{
    CString base;
    base.LoadString(IDS_LADDER_MODEL_TYPES);
    return g_strProgramDir + base + (capacityChoice == 0 ? ".typ" : "2.typ");
}

BOOL LadderModelFilesPresent()
{
    return CanRead(LadderModelDescriptionPath()) && CanRead(LadderModelTypePath(0));
}

BOOL ReadLadderModelNames(const CString& typePath, std::vector<CString>& names)
{
    std::vector<CString> descriptions;
    CModelTypeFileReader reader;
    // Both files must open before names is cleared, so a failure here leaves the caller's list
    // alone.
    if (!ReadModelDescriptions(LadderModelDescriptionPath(), descriptions) || !reader.Open(typePath))
        return FALSE;
    ModelTypeEntry entry;
    BOOL bReading = TRUE;
    names.clear();
    for (size_t index = 0; index < descriptions.size(); ++index) {
        if (bReading)
            bReading = reader.ReadRecord(entry);
        // The entry starts empty, so a type file without a first record fails here. Names already
        // added stay in the list on failure.
        if (entry.strName.IsEmpty() || reader.NameTooLong())
            return FALSE;
        names.push_back(entry.strName);
    }
    return !names.empty();
}
