// The model a relay's code gives the view and the document, and whether
// the program fits the relay.
#include "rungstudio/support/LadderDocFixture.h"

#include "document/EditionModelCodes.h"

namespace {

class LadderModelFromCodeTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        UseSuiteModelFiles();
        MakeDocument();
    }
};

// Suite codes by model index: 0x00, 0x08, 0x02, 0x48, 0x4A, 0x14, 0x18, 0x34.
TEST_F(LadderModelFromCodeTest, TheProgramFitsARelayThatNeedsNothingItLacksAndLacksNothingItUses)
{
    struct Case {
        int programIndex;
        int relayCode;
        int result;
    } const cases[] = {
        {0, 0x14, -1},
        {0, 0x01, 1},   // the relay has what the program lacks (0x01)
        {5, 0x10, 1},   // the program's PWM outputs (0x04) are missing
        {5, 0x14, -1},
        {0, 0x08, 1},   // an AC relay (0x08) for a DC program
        {1, 0x08, -1},
        {5, 0x04, 1},   // the program's large unit (0x10) is missing
        {7, 0x14, 1},   // the program's data links (0x20) are missing
        {7, 0x34, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.programIndex) + " " + std::to_string(c.relayCode));
        m_doc->m_nModelIndex = c.programIndex;
        EXPECT_EQ(m_view->SetModelFromCode(c.relayCode, TRUE), c.result);
        EXPECT_EQ(m_doc->m_nModelIndex, c.programIndex);
    }
}

TEST_F(LadderModelFromCodeTest, TheDocumentTakesTheRelaysModelBeforeTheTest)
{
    m_doc->m_nModelIndex = 0;

    EXPECT_EQ(m_view->SetModelFromCode(0x08, FALSE), 1);

    EXPECT_EQ(m_view->m_nModelIndex, 1);
    EXPECT_EQ(m_doc->m_nModelIndex, 1);
    EXPECT_EQ(m_doc->m_nModelCode, 0x08);
    ASSERT_TRUE(m_doc->m_pCurrentModel);
    ASSERT_TRUE(m_doc->ModelAt(1));
    EXPECT_EQ(m_doc->m_pCurrentModel->m_strName, m_doc->ModelAt(1)->m_strName);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneModel], m_doc->ModelAt(1)->m_strName);
}

}  // namespace
