#pragma once
// A new program being simulated in the started application, with blocks
// added to its diagram by type and name.
#include "NewProgramFixture.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

class SimulatedProgramFixture : public NewProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        m_view->m_bSimulating = 1;
    }

    void TearDown() override
    {
        if (m_view)
            m_view->m_bSimulating = 0;
        NewProgramFixture::TearDown();
    }

    template <class Block = CItemBase>
    Block& Add(int type, const char* name)
    {
        CItemBase* block = m_view->CreateItem(type);
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return dynamic_cast<Block&>(*block);
    }
};
