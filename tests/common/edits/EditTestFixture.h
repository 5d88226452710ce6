#pragma once
// The edit controls under test live in a plain parent window on the headless
// backend; keys and characters reach them as the event loop delivers them.
#include "backend/headless/CHeadlessBackend.h"
#include "core/CUserLocale.h"
#include "ui/controls/CEdit.h"

#include <gtest/gtest.h>

class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "TestParent", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300),
                                      nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    void CreateEdit(CEdit& edit, UINT id = 100)
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &m_parent, id));
    }
    static void Type(CWnd& wnd, const char* text) { CHeadlessBackend::TypeText(&wnd, text); }
    static void Press(CWnd& wnd, UINT key) { CHeadlessBackend::PressKey(&wnd, key); }
    void Paste(CEdit& edit, const char* text)
    {
        m_backend.SetClipboardText(text);
        edit.Paste();
    }
    static std::pair<int, int> Selection(const CEdit& edit)
    {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return {start, end};
    }

    CHeadlessBackend m_backend;
    CWnd m_parent;
};

// The rules read the user's locale when they are made: each test starts from
// the plain conventions and sets its own before making an edit.
class LocaleEditTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        CUserLocale::SetCurrent(CUserLocale());
    }
    void TearDown() override
    {
        CUserLocale::SetCurrent(CUserLocale());
        EditTest::TearDown();
    }
};
