// The upload's shared decoders: characters, constant inputs, remembered
// coil names, and the source and coil blocks made from them.
#include "UploadReplyFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"
#include "view/upload/UploadDecoders.h"

#include <random>

namespace {

TEST(UploadCharacters, DecodingWhatTheEncoderMadeGivesTheCharacterBack)
{
    // A fixed seed gives the same characters on every run, so a failing round can be repeated by
    // its number.
    std::mt19937 random(7);
    BYTE character[CDownloadRecordBuilder::kCharacterBytes];
    // Two text characters per byte, with no room for a terminating null, so this is not a C
    // string.
    char text[2 * CDownloadRecordBuilder::kCharacterBytes];
    BYTE decoded[CDownloadRecordBuilder::kCharacterBytes];
    for (int round = 0; round < 200; ++round) {
        for (BYTE& b : character)
            b = BYTE(round == 0 ? 0x80 : round == 1 ? 0x01 : random());
        EncodeCharacterPoints(character, text);
        DecodeCharacterPoints(text, decoded);
        ASSERT_EQ(std::vector<BYTE>(decoded, decoded + 32), std::vector<BYTE>(character, character + 32))
            << "round " << round;
    }
}

TEST(UploadCharacters, OneCharacterDigits)
{
    EXPECT_EQ(HexCharToNibble('7'), 7);
    EXPECT_EQ(HexCharToNibble('C'), 12);
    // Only capital letters count as digits; a small one gives 0. A space gives 240 because 0x20 -
    // 0x30 is -16, which is 0xF0 in a byte.
    EXPECT_EQ(HexCharToNibble('c'), 0);
    EXPECT_EQ(HexCharToNibble(' '), 240);
    // Operand indexes start at 0 while the digits start at 1, so each result is one less than the
    // digit's value: 'A' is 10 and gives 9.
    EXPECT_EQ(CProgramUpload::OperandIndexFromChar('1'), 0);
    EXPECT_EQ(CProgramUpload::OperandIndexFromChar('9'), 8);
    EXPECT_EQ(CProgramUpload::OperandIndexFromChar('A'), 9);
    EXPECT_EQ(CProgramUpload::OperandIndexFromChar('F'), 14);
}

class UploadSources : public UploadReplyFixture {
protected:
    void SetUp() override
    {
        UploadReplyFixture::SetUp();
        // The list is global and outlives a test, so names left by an earlier one would turn into
        // blocks here.
        g_DecodedCoilNames.clear();
    }

    // An input of a decoded block fed by source (a constant "HHH" or "LLL"
    // goes through AddConstantInputPin, any other name is remembered).
    void DecodedInput(const char* owner, int label, const char* source)
    {
        CPin pin;
        pin.m_nNumber = m_view->m_Pins.GetMaxPinNumber() + 1;
        pin.m_strOwner = owner;
        pin.m_strLabel.Format("%d", label);
        if (CString(source) == "HHH" || CString(source) == "LLL") {
            // The pin is handed over whole: on this path it is neither appended here nor
            // remembered as a coil name.
            m_view->m_Upload.AddConstantInputPin(pin, source);
            return;
        }
        pin.m_strSource = source;
        m_view->m_Pins.m_pins.push_back(pin);
        ++m_view->m_Pins.m_nCount;
        CProgramUpload::RememberCoilName(source);
    }

    // Runs both passes over the pins and names that DecodedInput left, sources first and coils
    // second. Call it after the last DecodedInput.
    void CreateBlocks()
    {
        m_view->m_Upload.CreateDecodedSourceBlocks();
        m_view->m_Upload.CreateDecodedCoilBlocks();
    }

    // Counts every match, so a block made twice is noticed, which FindByName alone would not show.
    int CountNamed(const char* name) const
    {
        int count = 0;
        for (const CItemBase* item : m_view->m_Items.m_items)
            count += item->m_strName == name ? 1 : 0;
        return count;
    }

    // The block must exist, as the result of FindByName is dereferenced at once. That is why a
    // count of 1 is asserted before the positions of Ai01 and Q01 are read.
    CItemBase& Item(const char* name) { return *m_view->m_Items.FindByName(name); }
    COperandFamily& Family(int family) { return m_view->GetDocument()->m_pResourceTable->GetFamily(family); }

};

TEST_F(UploadSources, SourceAndCoilBlocksOnceEachWhereTheyBelong)
{
    // Free counts are taken beforehand, so the checks below measure only what this test books,
    // whatever the model's table holds.
    const int freeI = Family(CResourceTable::FAMILY_I).m_nFree;
    const int freeQ = Family(CResourceTable::FAMILY_Q).m_nFree;
    DecodedInput("B001", 1, "A01");
    DecodedInput("B001", 2, "HHH");
    DecodedInput("B002", 1, "HHH");
    DecodedInput("B002", 2, "Q01");
    // A second use of Q01: it must be remembered once, make one block and book one output.
    DecodedInput("B003", 1, "Q01");
    DecodedInput("B003", 2, "T01");
    DecodedInput("B003", 3, "C02");
    for (const char* input : { "I01", "I02", "I03", "I04", "I05", "I06" })
        DecodedInput("B004", 1, input);
    // Analog inputs, timers and counters are never coils.
    EXPECT_EQ(g_DecodedCoilNames, (std::vector<CString> { "Q01", "I01", "I02", "I03", "I04", "I05", "I06" }));
    CreateBlocks();

    // The decoded name A01 turns into a block named Ai01, and none keeps the short form.
    EXPECT_EQ(CountNamed("A01"), 0);
    ASSERT_EQ(CountNamed("Ai01"), 1);
    EXPECT_EQ(Item("Ai01").m_nX, 300);
    EXPECT_EQ(Item("Ai01").m_nY, 300);
    EXPECT_EQ(CountNamed("High001"), 1);
    EXPECT_EQ(Item("High001").m_nType, BlockType::High);
    ASSERT_EQ(CountNamed("Q01"), 1);
    EXPECT_EQ(Item("Q01").m_nX, 100);
    EXPECT_EQ(Item("Q01").m_nY, 200);
    EXPECT_EQ(Family(CResourceTable::FAMILY_Q).m_nFree, freeQ - 1);
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_nFree, freeI - 6);
    EXPECT_TRUE(Family(CResourceTable::FAMILY_I).IsUsed(6));
    // Ai01 and High001 came first, so I06 is the eighth block of the pass.
    EXPECT_EQ(Item("I06").m_nY, 100 + 50 * 7);
    EXPECT_EQ(CountNamed("T01") + CountNamed("C02"), 0);
}

TEST_F(UploadSources, TheSixthInputOfAPassSitsAt350)
{
    for (const char* input : { "I01", "I02", "I03", "I04", "I05", "I06" })
        DecodedInput("B001", 1, input);
    CreateBlocks();
    EXPECT_EQ(Item("I06").m_nX, 100);
    // The sixth block has index 5, and 100 + 50 * 5 = 350.
    EXPECT_EQ(Item("I06").m_nY, 350);
    // Its output point at the block's right middle.
    const auto pin = std::find_if(m_view->m_Pins.m_pins.begin(), m_view->m_Pins.m_pins.end(),
                                  [](const CPin& p) { return p.m_strOwner == "I06"; });
    ASSERT_NE(pin, m_view->m_Pins.m_pins.end());
    EXPECT_EQ(pin->m_nDirection, 1);
    // The point lies 60 right of and 30 below the block's position of (100, 350).
    EXPECT_EQ(pin->m_nX, 160);
    EXPECT_EQ(pin->m_nY, 380);
}

TEST_F(UploadSources, AnExistingInputBooksNothingAndAMissingFastInputIsReported)
{
    // Placed by hand without booking I01 in its family, so a drop in the free count could only
    // come from CreateBlocks.
    CItemBase* existing = m_view->CreateItem(BlockType::Input);
    existing->m_nType = BlockType::Input;
    existing->m_strName = "I01";
    m_view->m_Items.m_items.push_back(existing);
    ++m_view->m_Items.m_nCount;
    const int freeI = Family(CResourceTable::FAMILY_I).m_nFree;
    // With no fast input left, HS-I01 can't be booked: no block is made and the upload's flag is
    // raised instead.
    Family(CResourceTable::FAMILY_HSI).m_nFree = 0;
    DecodedInput("B001", 1, "I01");
    DecodedInput("B001", 2, "HS-I01");
    CreateBlocks();
    EXPECT_EQ(CountNamed("I01"), 1);
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_nFree, freeI);
    EXPECT_EQ(CountNamed("HS-I01"), 0);
    EXPECT_EQ(m_view->m_Upload.m_bElementUnavailable, 1);
}

TEST_F(UploadSources, AnExhaustedOutputFamilyEndsTheCoils)
{
    // Only the Q family is exhausted. M01 comes before Q01 and is made; M02 comes after it and is
    // not, which shows that the pass stops rather than skipping one name.
    Family(CResourceTable::FAMILY_Q).m_nFree = -1;
    DecodedInput("B001", 1, "M01");
    DecodedInput("B001", 2, "Q01");
    DecodedInput("B001", 3, "M02");
    CreateBlocks();
    EXPECT_EQ(CountNamed("M01"), 1);
    EXPECT_EQ(CountNamed("Q01"), 0);
    EXPECT_EQ(CountNamed("M02"), 0);
}

} // namespace
