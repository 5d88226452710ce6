#pragma once
// A started application with a new program's view: where every transfer
// test begins.
#include "blockstudio/support/AppFixture.h"

#include "view/CTamblePCView.h"

class NewProgramFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_view = NewProgram();
        ASSERT_NE(m_view, nullptr);
    }

    CTamblePCView* m_view = nullptr;
};
