// A clone is what undo and paste copy a block with: it must carry every
// field the program file keeps of the block, and none of its run-time state.
#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CAnd.h"
#include "blocks/CAndEdge.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/function/CLink.h"
#include "blocks/CLowInput.h"
#include "blocks/CMarker.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNMarker.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/COutput.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/function/CShift.h"
#include "blocks/CSplitBlock.h"
#include "blocks/CV.h"
#include "blocks/CX.h"
#include "blocks/CXOR.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

#include "blockstudio/BlockChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeindex>

namespace {

// One row of the clone test. The functions take CItemBase so that rows for different classes fit
// in one vector; make returns a new object that the caller must delete.
struct CloneCase {
    const char* name;
    std::function<CItemBase*()> make;
    // Sets the class's own fields to values no constructor gives.
    std::function<void(CItemBase&)> fillOwn;
    // Checks the clone's own fields: the stored ones copied, the run-time
    // ones at their constructor values.
    std::function<void(const CItemBase&, const CItemBase&)> expectOwn;
};

// Builds a row from functions written for the concrete class. The wrappers cast back from
// CItemBase without a check, which holds for the original because make in the same row creates
// exactly that Block.
template <class Block>
CloneCase Case(const char* name, std::function<void(Block&)> fillOwn,
               std::function<void(const Block&, const Block&)> expectOwn)
{
    // The wrappers capture the functions by value, because the parameters are gone by the time the
    // test calls them.
    return {name, [] { return new Block; },
            [fillOwn](CItemBase& b) { fillOwn(static_cast<Block&>(b)); },
            [expectOwn](const CItemBase& clone, const CItemBase& original) {
                expectOwn(static_cast<const Block&>(clone), static_cast<const Block&>(original));
            }};
}

// For classes with no own fields to check here. Their rows still go through the checks on the
// clone's class and on the common fields, since the test runs those for every row.
template <class Block>
CloneCase PlainCase(const char* name)
{
    return Case<Block>(name, [](Block&) {}, [](const Block&, const Block&) {});
}

// A new block class needs a row here to be covered. If it has fields of its own, use Case with
// values that differ from the constructor's; otherwise a Clone that forgets a field would still
// pass.
std::vector<CloneCase> CloneCases()
{
    return {
        PlainCase<CInput>("CInput"),
        PlainCase<COutput>("COutput"),
        PlainCase<CX>("CX"),
        PlainCase<CYOut>("CYOut"),
        PlainCase<CMarker>("CMarker"),
        PlainCase<CNMarker>("CNMarker"),
        PlainCase<CZ>("CZ"),
        PlainCase<CHighInput>("CHighInput"),
        PlainCase<CLowInput>("CLowInput"),
        PlainCase<CPulse>("CPulse"),
        PlainCase<CRSTrigger>("CRSTrigger"),
        PlainCase<CDif>("CDif"),
        PlainCase<CDdif>("CDdif"),
        PlainCase<CAnd>("CAnd"),
        PlainCase<CAndEdge>("CAndEdge"),
        PlainCase<CNAnd>("CNAnd"),
        PlainCase<CNAndEdge>("CNAndEdge"),
        PlainCase<COR>("COR"),
        PlainCase<CNOR>("CNOR"),
        PlainCase<CXOR>("CXOR"),
        PlainCase<CNOT>("CNOT"),
        Case<CShift>(
            "CShift",
            [](CShift& b) {
                // The constructor gives 0, 8 and 1, so none of these three can match by default.
                b.m_nFamily = 3;
                b.m_nBits = 4;
                b.m_nFirst = 9;
            },
            [](const CShift& c, const CShift& o) {
                EXPECT_EQ(c.m_nFamily, o.m_nFamily);
                EXPECT_EQ(c.m_nBits, o.m_nBits);
                EXPECT_EQ(c.m_nFirst, o.m_nFirst);
            }),
        Case<CLink>(
            "CLink",
            [](CLink& b) {
                // The first five fields start as 0, 0, 1, 1 and 8 in a new link. All six values
                // here also differ from one another, so two fields swapped by Clone would be
                // noticed.
                b.m_nMode = 1;
                b.m_nFamily = 4;
                b.m_nFirst = 3;
                b.m_nLinkBit = 17;
                b.m_nCount = 5;
                b.m_nStation = 2;
            },
            [](const CLink& c, const CLink& o) {
                EXPECT_EQ(c.m_nMode, o.m_nMode);
                EXPECT_EQ(c.m_nFamily, o.m_nFamily);
                EXPECT_EQ(c.m_nFirst, o.m_nFirst);
                EXPECT_EQ(c.m_nLinkBit, o.m_nLinkBit);
                EXPECT_EQ(c.m_nCount, o.m_nCount);
                EXPECT_EQ(c.m_nStation, o.m_nStation);
            }),
        Case<CHMI>(
            "CHMI",
            [](CHMI& b) {
                b.m_nShowFlag = 1;
                for (int k = 0; k < CHMI::kCells; ++k) {
                    // Each cell gets its own glyph number, so a copy shifted by one cell fails.
                    // The letters alone could not show every mix-up, as they repeat after 26
                    // cells: cell 26 holds 'A' again.
                    b.m_nGlyph[k] = 300 + k;
                    b.m_chText[k] = char('A' + k % 26);
                }
            },
            [](const CHMI& c, const CHMI& o) {
                EXPECT_EQ(c.m_nShowFlag, o.m_nShowFlag);
                for (int k = 0; k < CHMI::kCells; ++k) {
                    EXPECT_EQ(c.m_nGlyph[k], o.m_nGlyph[k]) << "cell " << k;
                    EXPECT_EQ(c.m_chText[k], o.m_chText[k]) << "cell " << k;
                }
            }),
        Case<CAinput>(
            "CAinput", [](CAinput& b) { b.m_fValue = 7.25f; },
            [](const CAinput& c, const CAinput& o) { EXPECT_EQ(c.m_fValue, o.m_fValue); }),
        Case<CV>(
            "CV", [](CV& b) { b.m_fValue = -12.5f; },
            [](const CV& c, const CV& o) { EXPECT_EQ(c.m_fValue, o.m_fValue); }),
        Case<CAT>(
            "CAT", [](CAT& b) { b.m_nCurrent = 253; },
            [](const CAT& c, const CAT& o) { EXPECT_EQ(c.m_nCurrent, o.m_nCurrent); }),
        Case<CAQ>(
            "CAQ",
            [](CAQ& b) {
                // Two different nonzero values: the output must arrive as 733, while the current
                // value must come back as 0 rather than 512. In CAT the field of the same name is
                // copied.
                b.m_nOutput = 733;
                b.m_nCurrent = 512;
            },
            [](const CAQ& c, const CAQ& o) {
                EXPECT_EQ(c.m_nOutput, o.m_nOutput);
                EXPECT_EQ(c.m_nCurrent, 0);   // run-time only: neither stored nor copied
            }),
        Case<CHSInput>(
            "CHSInput", [](CHSInput& b) { b.m_nFrequency = 640; },
            [](const CHSInput& c, const CHSInput& o) {
                EXPECT_EQ(c.m_nFrequency, o.m_nFrequency);
            }),
        Case<CSplitBlock>(
            "CSplitBlock", [](CSplitBlock& b) { b.m_nKind = 1; },
            [](const CSplitBlock& c, const CSplitBlock& o) { EXPECT_EQ(c.m_nKind, o.m_nKind); }),
    };
}

} // namespace

// For each row the test builds an original, fills the common and then the own fields, clones it
// and compares the two. Both objects are deleted at the end of each pass.
TEST(BlockClones, KeepEveryStoredFieldAndNoRunTimeState)
{
    for (const CloneCase& c : CloneCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CItemBase> original(c.make());
        FillCommonFields(*original);
        c.fillOwn(*original);

        std::unique_ptr<CItemBase> clone(original->Clone());
        // These two stop the whole test, not just this row, because everything below dereferences
        // the clone and needs it to be a separate object.
        ASSERT_NE(clone, nullptr);
        ASSERT_NE(clone.get(), original.get());
        // typeid on a reference to a polymorphic class gives the class of the actual object. This
        // catches a Clone that builds some other block class, even when all the common fields
        // agree.
        const CItemBase& cloned = *clone;
        const CItemBase& source = *original;
        EXPECT_EQ(std::type_index(typeid(cloned)), std::type_index(typeid(source)));
        ExpectCommonFieldsCloned(*clone, *original);
        c.expectOwn(*clone, *original);
    }
}

// A derived class that does not override Clone inherits this null result, and the not-null check
// in the test above then reports it.
TEST(BlockClones, TheBaseClassHasNoClone)
{
    const CItemBase base;
    EXPECT_EQ(base.Clone(), nullptr);
}

// ---- What the constructors give ---------------------------------------------

TEST(BlockConstructors, SetTheirCodesAndDefaults)
{
    // Records what the bare constructors leave behind, including codes that do not belong to the
    // block. Code that makes a block with plain new must therefore set m_nType itself where these
    // rows show a different code.
    const struct {
        const char* name;
        std::function<CItemBase*()> make;
        int type, pinCount;
    } cases[] = {
        // Some constructors leave no code or another than the block's: only a
        // factory, the file reader or a clone gives the right one.
        {"COutput", [] { return new COutput; }, BlockType::None, 0},
        {"CAnd", [] { return new CAnd; }, BlockType::None, 0},
        {"CNAndEdge", [] { return new CNAndEdge; }, BlockType::Rtc, 0},
        {"CHMI", [] { return new CHMI; }, BlockType::NMarker, 0},
        {"CInput", [] { return new CInput; }, BlockType::Input, 0},
        {"CNMarker", [] { return new CNMarker; }, BlockType::NMarker, 0},
        {"CHighInput", [] { return new CHighInput; }, BlockType::High, 1},
        {"CAinput", [] { return new CAinput; }, BlockType::AnalogInput, 1},
        {"CHSInput", [] { return new CHSInput; }, BlockType::HighSpeedInput, 0},
        {"CAQ", [] { return new CAQ; }, BlockType::AqOutput, 2},
        {"CSplitBlock", [] { return new CSplitBlock; }, BlockType::SplitPoint, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CItemBase> block(c.make());
        EXPECT_EQ(block->m_nType, c.type);
        EXPECT_EQ(block->m_nPinCount, c.pinCount);
    }

    // A new shift covers 8 bits starting at number 1. The clone rows above rely on these defaults
    // being different from their own values.
    const CShift shift;
    EXPECT_EQ(shift.m_nFamily, 0);
    EXPECT_EQ(shift.m_nBits, 8);
    EXPECT_EQ(shift.m_nFirst, 1);

    // A new data link covers operands 1 to 8 of family I on link bits 1 to 8.
    const CLink link;
    EXPECT_EQ(link.m_nMode, 0);
    EXPECT_EQ(link.m_nFamily, 0);
    EXPECT_EQ(link.m_nFirst, 1);
    EXPECT_EQ(link.m_nLinkBit, 1);
    EXPECT_EQ(link.m_nCount, 8);

    const CHMI hmi;
    EXPECT_EQ(hmi.m_nShowFlag, 0);
    // Every cell is checked, so that a constructor which clears only part of the two arrays fails.
    for (int k = 0; k < CHMI::kCells; ++k) {
        EXPECT_EQ(hmi.m_nGlyph[k], CHMI::kBlankGlyph);
        EXPECT_EQ(hmi.m_chText[k], ' ');
    }
    EXPECT_EQ(CHSInput().m_nFrequency, 1);
}

// Looks each class up by its name string, creates an object from the record found and checks that
// the object reports the same name. A class that lacks its dynamic creation support would fail
// here.
TEST(BlockConstructors, DynamicCreationMakesTheClass)
{
    for (const char* name : {"CInput", "CNAndEdge", "CHMI", "CAinput", "CSplitBlock"}) {
        const CRuntimeClass* record = CRuntimeClass::FromName(name);
        ASSERT_NE(record, nullptr) << name;
        // CreateObject hands over a new object. Deleting it through CObject relies on the virtual
        // destructor of that class.
        std::unique_ptr<CObject> object(record->CreateObject());
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
        // Compares the address of the base record, so these five classes must name CItemBase
        // itself as their base and not a class in between.
        EXPECT_EQ(record->m_pBaseClass, RUNTIME_CLASS(CItemBase)) << name;
        EXPECT_EQ(record->m_wSchema, 1u) << name;
    }
}
