// The order of the Parameters List's rows: operand families by number with
// their names from the allocation table, High and Low blocks by number,
// function blocks by number; split points never; the selection only when
// asked.
#include "ParamListFixture.h"

#include "dialogs/paramlist/ParamListOrder.h"
#include "models/CModelType.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

namespace {

class ParamListOrderTest : public ParamListFixture {
protected:
    void SetUp() override
    {
        ParamListFixture::SetUp();
        m_model.m_nInput = 12;
        m_model.m_nOutput = 8;
        m_model.m_nMarker = 0x20;
        m_table = std::make_unique<CResourceTable>(CResourceSizes::FromModel(m_model));
        m_scope.pDiagram = &m_diagram;
        m_scope.pModel = &m_model;
        m_scope.pResources = m_table.get();
        m_scope.nFunctionBlockLimit = 200;
    }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int item : BuildParamListOrder(m_scope))
            names.push_back(m_diagram.m_Items.m_items[size_t(item)]->m_strName);
        return names;
    }

    CModelType m_model;
    std::unique_ptr<CResourceTable> m_table;
    CProgramDiagram m_diagram;
    CParamListScope m_scope;
};

} // namespace

TEST_F(ParamListOrderTest, FamiliesThenConstantsByNumberThenFunctionBlocks)
{
    Add<CTimer>("B002", m_diagram);
    Add<CHighInput>("High003", m_diagram);
    Add<CMarker>("M10", m_diagram);
    Add<COutput>("Q01", m_diagram);
    Add<CHighInput>("High001", m_diagram);
    Add<CSplitBlock>("I01", m_diagram);    // a split point named like an input
    Add<CInput>("I0A", m_diagram);
    Add<CHighInput>("High002", m_diagram);
    Add<CTimer>("B001", m_diagram);
    Add<CInput>("I01", m_diagram);
    Add<CDif>("B003", m_diagram);          // listed in order, shown without a row
    EXPECT_EQ(Names(), (std::vector<CString>{"I01", "I0A", "Q01", "M10", "High001", "High002", "High003", "B001",
                                             "B002", "B003"}));
}

TEST_F(ParamListOrderTest, SelectionModeListsOnlyTheSelectedBlocks)
{
    Add<CInput>("I01", m_diagram);
    Add<CInput>("I02", m_diagram);
    Add<CTimer>("B001", m_diagram);
    Add<CSplitBlock>("I03", m_diagram);
    m_diagram.m_SelItems = {2, 1, 3};
    m_scope.bSelectionOnly = true;
    EXPECT_EQ(Names(), (std::vector<CString>{"I02", "B001"}));
}

TEST_F(ParamListOrderTest, EveryHighBlockIsListedPastOneHundred)
{
    for (int n = 150; n >= 1; --n) {
        CString name;
        name.Format("High%03d", n);
        Add<CHighInput>(name, m_diagram);
    }
    const std::vector<CString> names = Names();
    ASSERT_EQ(names.size(), 150u);
    EXPECT_EQ(names.front(), "High001");
    EXPECT_EQ(names[99], "High100");
    EXPECT_EQ(names.back(), "High150");
}
