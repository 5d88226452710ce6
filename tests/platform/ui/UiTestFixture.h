#pragma once
// Tests of the window layer run on the headless backend with the fixture's
// compiled resources as the current resource library.
#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(UI_FIXTURE_RES));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    CResourceLibrary m_library;
    CHeadlessBackend m_backend;
};
