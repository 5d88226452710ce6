// BlockStudio's model files: the bytes read as the description file give at
// most the models a file may announce, in bounded descriptions; read as a
// type file they give records whose counts a relay can have, from which the
// operand table is built as a document builds it.
#include "support/FuzzSupport.h"

#include "models/CModelType.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"
#include "models/ModelFiles.h"

#include <vector>

namespace {

// The suite's type files hold eight models; a document asks for as many as
// its description file announces.
constexpr int kModelsAsked = 8;

void ReadAsDescriptions(const CString& path)
{
    std::vector<CString> descriptions;
    fuzz::Expect(ReadModelDescriptions(path, descriptions), "a present file reads");
    fuzz::Expect(descriptions.size() <= size_t(kMaxModels), "at most the models a file may announce");
    for (const CString& description : descriptions)
        fuzz::Expect(description.GetLength() <= kDescriptionLines * kDescriptionLineLength,
                     "a description is bounded");
}

void ReadAsTypes(const CString& path, BOOL modbus)
{
    std::vector<CModelType> models;
    fuzz::Expect(ReadModelTypes(path, kModelsAsked, modbus, models), "a present file reads");
    fuzz::Expect(models.size() == size_t(kModelsAsked), "every record asked for is there");
    for (const CModelType& model : models) {
        for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
            const int count = CResourceTable::GetModelCount(model, family);
            fuzz::Expect(count >= 0 && count <= kMaxOperandCount, "counts a relay can have");
        }
        CResourceTable table(CResourceSizes::FromModel(model));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString path = fuzz::WriteScratchFile("models", data, size);
    ReadAsDescriptions(path);
    ReadAsTypes(path, size % 2 == 0);
    return 0;
}
