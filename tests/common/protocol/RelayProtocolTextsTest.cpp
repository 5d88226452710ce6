/*
 * Checks where the relay error texts and the brand code come from: the built-in start-up values or
 * the string table of the current resource library. Both live in globals, so the fixture saves
 * them before each test and puts them back afterwards. Tests that expect start-up texts depend on
 * that restore.
 */
#include "protocol/CRelayProtocol.h"
#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

class RelayProtocolTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pSavedLibrary = CResourceLibrary::GetCurrent();
        m_strSavedBrand = g_strBrandCode;
        std::copy(std::begin(g_ProtocolErrorText), std::end(g_ProtocolErrorText), m_SavedTexts);
    }
    void TearDown() override
    {
        // The current library may be m_Library, which dies with the fixture, so the pointer has to
        // be put back here or it would dangle.
        CResourceLibrary::SetCurrent(m_pSavedLibrary);
        g_strBrandCode = m_strSavedBrand;
        std::copy(std::begin(m_SavedTexts), std::end(m_SavedTexts), g_ProtocolErrorText);
    }
    void UseSharedStrings()
    {
        // A failed ASSERT leaves only this helper: the calling test runs on with the previous
        // library still current.
        ASSERT_TRUE(m_Library.Load(COMMON_STRINGS_RES));
        CResourceLibrary::SetCurrent(&m_Library);
    }

private:
    CResourceLibrary* m_pSavedLibrary = nullptr;
    CResourceLibrary m_Library;
    CString m_strSavedBrand;
    // Needs room for every entry of g_ProtocolErrorText, because std::copy does not check the
    // bounds.
    CString m_SavedTexts[10];
};

TEST_F(RelayProtocolTexts, StartUpTextsServeUntilTheStringTableIsRead)
{
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('3'), "Secret mode and command disable");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('7'), "DLV the other error ");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('A'), "Brand ID error");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('9'), "");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('0'), "");
}

TEST_F(RelayProtocolTexts, ReloadTakesTheStringTableTexts)
{
    UseSharedStrings();
    CRelayProtocol::ReloadErrorTexts();
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('1'), "Frame error ( no STX, EXT, CSM error, CMD error)");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('4'), "Data value over rang");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('7'), "QM5 the other error");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('8'), "Commands do not match QM5 edit mode");
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('A'), "Brand ID error");
}

// The texts are read from the library once, not at every exchange, and
// again when another library (another language) is made current.
TEST_F(RelayProtocolTexts, RefreshReadsTheTextsOnlyWhenTheLibraryChanged)
{
    UseSharedStrings();
    CRelayProtocol::RefreshErrorTexts();
    ASSERT_EQ(CRelayProtocol::ErrorTextForCode('7'), "QM5 the other error");
    // Entry 6 holds the text of code '7'. The planted value survives the next refresh only if the
    // table is not read again.
    g_ProtocolErrorText[6] = "kept";
    CRelayProtocol::RefreshErrorTexts();
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('7'), "kept");

    // Loads into the same m_Library object, so its address does not change; the refresh must still
    // notice the new load.
    UseSharedStrings();
    CRelayProtocol::RefreshErrorTexts();
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('7'), "QM5 the other error");
}

TEST_F(RelayProtocolTexts, MissingStringsKeepTheirTexts)
{
    CResourceLibrary::SetCurrent(nullptr);
    CRelayProtocol::ReloadErrorTexts();
    EXPECT_EQ(CRelayProtocol::ErrorTextForCode('5'), "DLV system ROM error");
}

TEST_F(RelayProtocolTexts, BrandCharacterComesFromTheStringTableOrTheDefault)
{
    UseSharedStrings();
    g_strBrandCode = "Z";
    CRelayProtocol::LoadBrandCode();
    EXPECT_EQ(g_strBrandCode, "T");

    // With no library the brand falls back to the default, unlike the error texts, which stay as
    // they were. Planting "Z" again keeps the first half's result from passing for the default.
    CResourceLibrary::SetCurrent(nullptr);
    g_strBrandCode = "Z";
    CRelayProtocol::LoadBrandCode();
    EXPECT_EQ(g_strBrandCode, CString(CRelayProtocol::kDefaultBrandCharacter));
    EXPECT_EQ(CRelayProtocol::BrandCharacter(), CRelayProtocol::kDefaultBrandCharacter);
}
