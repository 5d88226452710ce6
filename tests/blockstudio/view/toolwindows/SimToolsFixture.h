#pragma once
// A new program being simulated in the started application, with blocks
// added by name, and the gestures a user makes on a tool window: typing a
// value into an edit, moving a slider or a spin button.
#include "blockstudio/support/AppFixture.h"

#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"
#include "ui/CDialog.h"

class SimToolsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_view = NewProgram();
        ASSERT_NE(m_view, nullptr);
        m_view->m_bSimulating = 1;
    }

    void TearDown() override
    {
        if (m_view)
            m_view->m_bSimulating = 0;
        AppFixture::TearDown();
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

    void SetFlags(int flags) { m_view->GetDocument()->m_nModelFlags = flags; }

    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // What typing a value into the edit gives its owner: the new text and
    // the change notification.
    static void Type(CWnd& dialog, int id, const char* text) { dialog.SetDlgItemText(id, text); }
    static void Slide(CWnd& dialog, int id, UINT code, int position = 0)
    {
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(code, position),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }
    static void Spin(CWnd& dialog, int id, int position)
    {
        dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }
    static int Position(CWnd& dialog, int id);

    CCmdUI Update(UINT id)
    {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_view, FALSE);
        return state;
    }
    int Register(int n) const { return m_view->m_nDeviceData[n - 201]; }

    CTamblePCView* m_view = nullptr;
};
