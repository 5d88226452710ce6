#include "document/BrandModelMap.h"

#include "models/BrandModelCodes.h"
#include "models/ModelFiles.h"

namespace {

// Brand words at the head of program files that count their models in the
// suite's own model table (RelayModelCode). A file of any
// other brand names a model of a table this edition does not know.
const char* const kSuiteBrandWords[] = {"Quav"};
// The code of every model of a brand not known: no relay of the suite
// reports it, so no edition takes it.
const BYTE kUnknownBrandModelCode = 0xFF;

// Editions of this program (the edition word of the resource library) that
// offer the suite's model table.
const char* const kSuiteEditionWords[] = {"RelaySuite"};

template <size_t N> bool IsOneOf(const char* const (&words)[N], const CString& word)
{
    for (const char* known : words) {
        if (word == known)
            return true;
    }
    return false;
}

}  // namespace

BYTE BrandModelCode(const CString& brandWord, int modelIndex)
{
    if (!IsOneOf(kSuiteBrandWords, brandWord))
        return kUnknownBrandModelCode;
    return RelayModelCode(modelIndex);
}

int EditionModelIndex(const CString& editionWord, BYTE modelCode)
{
    if (!IsOneOf(kSuiteEditionWords, editionWord))
        return 0;
    for (int index = 0; index < kMaxModels; ++index) {
        if (RelayModelCode(index) == modelCode)
            return index;
    }
    return -1;
}
