// The view's glyph table against a table written out range by range, for
// every input that chooses the glyph set.
#include "document/CTamblePCDoc.h"
#include "view/panel/CBlockRelayPanel.h"
#include "view/CTamblePCView.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds the view's table of 256 glyph codes for several combinations of link state, firmware,
// program header and language, and compares each entry with the ranges below. While linked, the
// firmware decides and 3.1 is the first with the newer set; offline, the version in the header
// decides, from 3.5 on. A further language matters only together with the newer set. Each
// enumerator is also the index into Range::value.
enum Set { Old, Newer, NewerWithLanguage };

// Over [first, last] the glyph is the code plus the set's offset, or, for
// a fixed range, the set's value itself.
struct Range {
    int first, last;
    bool fixed;
    int value[3];   // per Set
};

// The ranges follow each other without a gap from 0 to 255. The sets differ only from 161 to 216,
// and the language only from 179 on: code 179 gives 179 + 253 = 432, 179 + 1252 = 1431 or 179 +
// 1290 = 1469.
const Range kRanges[] = {
    {0, 15, true, {279, 279, 279}},
    {16, 122, false, {247, 247, 247}},
    {123, 127, false, {384, 384, 384}},
    {128, 159, false, {247, 247, 247}},
    {160, 160, true, {423, 423, 423}},
    {161, 178, false, {253, 1252, 1252}},
    {179, 216, false, {253, 1252, 1290}},
    {217, 228, false, {270, 270, 270}},
    {229, 231, true, {279, 279, 279}},
    {232, 239, false, {267, 267, 267}},
    {240, 240, true, {279, 279, 279}},
    {241, 241, true, {860, 860, 860}},
    {242, 243, true, {279, 279, 279}},
    {244, 244, true, {471, 471, 471}},
    {245, 245, true, {470, 470, 470}},
    {246, 246, true, {475, 475, 475}},
    {247, 247, true, {483, 483, 483}},
    {248, 252, false, {552, 552, 552}},
    {253, 253, true, {473, 473, 473}},
    {254, 255, true, {279, 279, 279}},
};

int Expected(int code, Set set)
{
    for (const Range& r : kRanges) {
        if (code >= r.first && code <= r.last)
            return r.fixed ? r.value[set] : code + r.value[set];
    }
    // Reached only if the ranges leave a code out, which then shows up as a mismatch.
    return -1;
}

struct TableCase {
    const char* what;
    BYTE linked;
    float firmware;
    const char* header;
    int languageListIndex;
    Set set;
};

// The linked cases pair a firmware with a header that would choose differently, to show that the
// header is ignored. 3.099 guards the limit against rounding up to 3.1.
const TableCase kTableCases[] = {
    {"offline, format 3.4", 0, 3.0f, "Quav Ver:3.4", 0, Old},
    {"offline, format 3.4, further language 1", 0, 3.0f, "Quav Ver:3.4", 1, Old},
    {"offline, format 3.5", 0, 3.0f, "Quav Ver:3.5", 0, Newer},
    {"offline, format 3.5, further language 1", 0, 3.0f, "Quav Ver:3.5", 1, NewerWithLanguage},
    {"linked to firmware 3.0, format 3.5", 1, 3.0f, "Quav Ver:3.5", 0, Old},
    {"linked to firmware 3.1, format 3.4", 1, 3.1f, "Quav Ver:3.4", 0, Newer},
    {"linked to firmware 3.1, further language 1", 1, 3.1f, "Quav Ver:2.0", 1, NewerWithLanguage},
    {"linked to firmware 3.099", 1, 3.099f, "Quav Ver:3.5", 0, Old},
    {"a header without a colon", 0, 3.1f, "Quav", 1, Old},
};

using GlyphTable = ProgramFileFixture;

TEST_F(GlyphTable, EveryEntryFollowsTheGlyphSetOfLinkAndFormat)
{
    Program program;
    CTamblePCView& view = *program.view;
    for (const TableCase& c : kTableCases) {
        SCOPED_TRACE(c.what);
        view.m_bLinked = c.linked;
        view.m_fFirmwareVersion = c.firmware;
        program.doc->m_strHeader = c.header;
        view.m_nPanelLanguageExtra = c.languageListIndex;
        // The table is not updated by the assignments above, so it is built again after all four
        // inputs are set.
        view.Panel().BuildGlyphTable();
        for (int code = 0; code < 256; ++code)
            ASSERT_EQ(view.Panel().m_GlyphMap[code], Expected(code, c.set)) << "code " << code;
        // These three are written as plain numbers, so a slip in kRanges at the border between 178
        // and 179 cannot hide itself.
        EXPECT_EQ(view.Panel().m_GlyphMap[178], c.set == Old ? 431 : 1430);
        EXPECT_EQ(view.Panel().m_GlyphMap[179], c.set == Old ? 432 : c.set == Newer ? 1431 : 1469);
        EXPECT_EQ(view.Panel().m_GlyphMap[160], 423);
    }
}

} // namespace
