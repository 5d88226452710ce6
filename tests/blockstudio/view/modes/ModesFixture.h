/*
 * Shared helpers for the view mode tests. They put blocks straight into the view's item list,
 * script the answer to the confirm dialog, and read back command states, status panes and timer
 * intervals.
 */
#pragma once
// A new program in the started application, with blocks added by hand.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CConfirmDlg.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

class ModesFixture : public NewProgramFixture {
protected:
    CItemBase* AddBlock(int type, const char* name, int x = 0, int y = 0)
    {
        CItemBase* block = m_view->CreateItem(type);
        block->m_strName = name;
        block->m_nX = x;
        block->m_nY = y;
        // The vector and m_nCount are kept separately, so both must grow for a block added here.
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return block;
    }

    void AnswerConfirm(int button)
    {
        m_backend.OnDialog(CConfirmDlg::IDD, [button](CDialog& dialog) {
            CHeadlessBackend::ClickButton(&dialog, button);
        });
    }

    // The enabled state the view's update handler gives the command.
    BOOL Enabled(UINT id)
    {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_view, FALSE);
        // With m_bEnableChanged still clear the command counts as enabled, so TRUE can also mean
        // that no handler set a state.
        return state.m_bEnableChanged ? state.m_bEnabled : TRUE;
    }

    CString Pane(int pane) const { return Main()->m_wndStatusBar.GetPaneText(pane); }
    UINT Interval(UINT_PTR timer) { return m_backend.GetTimerInterval(m_view, timer); }
};
