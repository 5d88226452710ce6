// Compiled-resource files and resource templates with flipped bytes, cuts
// and large sizes: a library is loaded whole or refused and left empty, and
// every template of a loaded library parses or is refused, never reading
// past its bytes.
#include "CoreTestSupport.h"
#include "support/Mutations.h"

#include "core/CResourceLibrary.h"
#include "core/ResAcceleratorTable.h"
#include "core/ResDialogTemplate.h"
#include "core/ResMenuTemplate.h"
#include "core/ResToolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const uint32_t kSeed = 777;

using ResourceKey = std::pair<WORD, WORD>;

// The numbered resources of the types the programs parse.
std::vector<ResourceKey> KeysOf(const CResourceLibrary& library)
{
    std::vector<ResourceKey> keys;
    for (WORD type : {RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING, RT_ACCELERATOR, RT_TOOLBAR}) {
        for (unsigned id = 0; id <= 0xFFFF; ++id) {
            if (library.Find(type, WORD(id)))
                keys.emplace_back(type, WORD(id));
        }
    }
    return keys;
}

// Parses the resource by its type; the result only tells that it parsed.
BOOL ParseAsItsType(WORD type, const std::vector<BYTE>& data)
{
    switch (type) {
    case RT_MENU: return ResMenuTemplate().Parse(data);
    case RT_DIALOG: return ResDialogTemplate().Parse(data);
    case RT_ACCELERATOR: return ResAcceleratorTable().Parse(data);
    case RT_TOOLBAR: return ResToolbar().Parse(data);
    default: return TRUE;
    }
}

// Everything a program takes from a loaded library: its templates and
// every string of its string blocks.
void UseEveryResource(const CResourceLibrary& library, const std::vector<ResourceKey>& keys)
{
    for (const auto& [type, id] : keys) {
        const std::vector<BYTE>* data = library.Find(type, id);
        if (!data)
            continue;
        ParseAsItsType(type, *data);
        if (type == RT_STRING) {
            CString text;
            for (UINT string = (id - 1u) * 16; string < id * 16u; ++string)
                library.LoadString(string, text);
        }
    }
}

class MutatedResourceTest : public ::testing::Test {
protected:
    // Loads each damaged copy of the file; a refused one leaves the
    // library empty, a loaded one can be used whole.
    void LoadEachDamagedCopy(const char* originalPath, uint32_t seed, int count)
    {
        const std::string original = ScratchDir::ReadAll(originalPath);
        ASSERT_TRUE(m_library.Load(originalPath));
        const std::vector<ResourceKey> keys = KeysOf(m_library);
        ASSERT_FALSE(keys.empty());
        std::vector<std::string> inputs = mutations::Truncations(original, 7);
        mutations::Mutator<std::string> mutator(seed);
        for (int i = 0; i < count; ++i)
            inputs.push_back(mutator.Next(original));
        const std::string path = m_dir.Path("damaged.res");
        for (size_t i = 0; i < inputs.size(); ++i) {
            ScratchDir::WriteAll(path, inputs[i]);
            if (m_library.Load(path.c_str())) {
                UseEveryResource(m_library, keys);
                continue;
            }
            EXPECT_FALSE(m_library.IsLoaded()) << "input " << i;
            EXPECT_EQ(m_library.Find(keys[0].first, keys[0].second), nullptr) << "input " << i;
        }
    }

    ScratchDir m_dir;
    CResourceLibrary m_library;
};

TEST_F(MutatedResourceTest, DamagedLibrariesAreLoadedWholeOrRefused)
{
    LoadEachDamagedCopy(CORE_FIXTURE_RES, kSeed, 600);
}

TEST_F(MutatedResourceTest, DamagedTemplateLibrariesAreLoadedWholeOrRefused)
{
    LoadEachDamagedCopy(UI_FIXTURE_RES, kSeed + 1, 600);
}

// Every menu, dialog, accelerator table and toolbar of the window layer's
// fixture, damaged and cut, parses or is refused.
TEST_F(MutatedResourceTest, DamagedTemplatesParseOrAreRefused)
{
    ASSERT_TRUE(m_library.Load(UI_FIXTURE_RES));
    mutations::Mutator<std::vector<BYTE>> mutator(kSeed + 2);
    int templates = 0;
    for (const auto& [type, id] : KeysOf(m_library)) {
        if (type == RT_BITMAP || type == RT_STRING)
            continue;
        ++templates;
        const std::vector<BYTE>& original = *m_library.Find(type, id);
        ASSERT_TRUE(ParseAsItsType(type, original)) << type << "/" << id;
        std::vector<std::vector<BYTE>> inputs = mutations::Truncations(original);
        for (int i = 0; i < 300; ++i)
            inputs.push_back(mutator.Next(original));
        for (std::vector<BYTE>& input : inputs) {
            input.shrink_to_fit();   // any read past the bytes is seen
            ParseAsItsType(type, input);
        }
    }
    EXPECT_GE(templates, 4);
}

}  // namespace
