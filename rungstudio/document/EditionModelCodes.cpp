/*
 * Finds the model index for a relay's code from its position in the edition's list.
 * EditionModelIndex picks the list with FindList and returns the number of the first row that
 * holds the code; an edition word without a list goes to SuiteModelIndex or keeps the caller's
 * index. When a list lacks the code, its own Unknown value chooses the result.
 */
#include "document/EditionModelCodes.h"

#include "models/BrandModelCodes.h"

#include <vector>

namespace {

// What a code the list lacks gives.
enum class Unknown { FirstModel, KeepModel, NoModel };

struct EditionList {
    std::vector<const char*> words;
    Unknown unknown;
    // Row r holds the codes of model index r (two where both stand for it).
    std::vector<std::vector<int>> rows;
};

const std::vector<EditionList>& EditionLists()
{
    // A row's position is the result, so inserting or moving a row renumbers models. Code 0x04 is
    // row 2 for "Dwent" but row 3 for "Quav", and for "Pallumo" both 0x50 and 0x70 give 21.
    static const std::vector<EditionList> lists = {
        {{"Dwent"}, Unknown::KeepModel,
         {{0x08}, {0x00}, {0x04}, {0x0A}, {0x02}, {0x06}, {0x0B}, {0x03}, {0x07}, {0x18}, {0x10},
          {0x50}, {0x14}, {0x1A}, {0x12}, {0x16}, {0x1B}, {0x13}, {0x17}, {0x30}, {0x34}}},
        {{"Quav"}, Unknown::FirstModel,
         {{0x08}, {0x00}, {0x40}, {0x04}, {0x0A}, {0x02}, {0x06}, {0x18}, {0x10}, {0x50}, {0x14},
          {0x1A}, {0x12}, {0x16}, {0x30}, {0x34}, {0x42}, {0x52}, {0x70}, {0x48}, {0x58}}},
        {{"Pravo"}, Unknown::KeepModel, {{0x08}, {0x00}, {0x04}, {0x18}, {0x10}, {0x14}, {0x48}, {0x58}}},
        {{"VarnexSP"}, Unknown::NoModel, {{0x00}, {0x10}}},
        {{"Varnex", "Hultor"}, Unknown::KeepModel,
         {{0x08}, {0x00}, {0x40}, {0x04}, {0x0A}, {0x02}, {0x06}, {0x0B}, {0x03}, {0x07}, {0x18},
          {0x10}, {0x50}, {0x14}, {0x1A}, {0x12}, {0x16}, {0x1B}, {0x13}, {0x17}, {0x30}, {0x34},
          {0x42}, {0x43}, {0x52}, {0x53}, {0x48}, {0x4A}, {0x58}, {0x5A}, {0x70}}},
        {{"Zemko"}, Unknown::FirstModel, {{0x08}, {0x00}, {0x04}, {0x18}, {0x10}, {0x14}, {0x30}, {0x34}}},
        {{"QEV", "Brelund"}, Unknown::FirstModel,
         {{0x08}, {0x00}, {0x04}, {0x18}, {0x10}, {0x14}, {0x48}, {0x58}, {0x50}, {0x30}}},
        {{"Pallumo"}, Unknown::KeepModel,
         {{0x08}, {0x0A}, {0x0B}, {0x00}, {0x02}, {0x03}, {0x04}, {0x06}, {0x07}, {0x40}, {0x18}, {0x1A},
          {0x1B}, {0x10}, {0x12}, {0x13}, {0x14}, {0x16}, {0x17}, {0x30}, {0x34}, {0x50, 0x70}, {0x48}}},
        {{"Ostrel"}, Unknown::KeepModel,
         {{0x08}, {0x18}, {0x0A}, {0x1A}, {0x00}, {0x04}, {0x10}, {0x14}, {0x30}, {0x02}, {0x12}}},
    };
    return lists;
}

const EditionList* FindList(const CString& edition)
{
    // Whole words are compared, so "VarnexSP" does not take the "Varnex" list.
    for (const EditionList& list : EditionLists())
        for (const char* word : list.words)
            if (edition == word)
                return &list;
    return nullptr;
}

// The suite's own edition: its model table, a code it lacks the first model.
int SuiteModelIndex(int relayCode)
{
    for (int index = 0; index < RelayModelCount(); ++index)
        if (RelayModelCode(index) == relayCode)
            return index;
    // This is also the index of the table's first code, so the caller cannot tell an unlisted code
    // from that one.
    return 0;
}

} // namespace

int EditionModelIndex(const CString& edition, int relayCode, int currentIndex)
{
    const EditionList* list = FindList(edition);
    if (!list)
        return edition == SUITE_EDITION_WORD ? SuiteModelIndex(relayCode) : currentIndex;
    for (size_t row = 0; row < list->rows.size(); ++row)
        for (int code : list->rows[row])
            if (code == relayCode)
                return int(row);
    // Reached only when no row holds the code: 0x08 gives NO_MODEL for "VarnexSP", and 0x0B gives
    // 0 for "Quav".
    switch (list->unknown) {
    case Unknown::FirstModel:
        return 0;
    case Unknown::NoModel:
        return NO_MODEL;
    case Unknown::KeepModel:
        break;
    }
    return currentIndex;
}
