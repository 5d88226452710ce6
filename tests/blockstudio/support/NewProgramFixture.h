#pragma once
// The started application with a new, empty program open in m_view.
#include "AppFixture.h"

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
