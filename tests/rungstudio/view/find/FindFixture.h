#pragma once
// The ladder view in its window with its Find window open: fields typed
// through the window's controls, and the message dialogs' titles and texts.
#include "rungstudio/view/editing/GridEditFixture.h"

#include "dialogs/CLadderMessageDlg.h"
#include "dialogs/find/CLadderFindDlg.h"

#include "ui/controls/CListCtrl.h"

#include <utility>

class FindFixture : public GridEditFixture {
protected:
    void SetUp() override
    {
        GridEditFixture::SetUp();
        m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& dialog) {
            auto& message = static_cast<CMessageDlg&>(dialog);
            m_notices.emplace_back(message.m_strTitle, message.m_strText);
        });
        m_view->OnFind();
        m_find = m_view->m_pFindDlg.get();
        ASSERT_NE(m_find->GetSafeHwnd(), nullptr);
    }

    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    void Type(const char* operand, bool down = true)
    {
        ChooseMode(false);
        m_find->CheckRadioButton(IDC_FIND_UP, IDC_FIND_DOWN, down ? IDC_FIND_DOWN : IDC_FIND_UP);
        m_find->SetDlgItemText(IDC_FIND_OPERAND, operand);
    }
    void TypeComment(const char* comment)
    {
        ChooseMode(true);
        m_find->CheckRadioButton(IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_DOWN);
        m_find->SetDlgItemText(IDC_FIND_COMMENT, comment);
    }
    // The mode buttons' ids are not in order: each is set by itself.
    void ChooseMode(bool byRemark)
    {
        m_find->CheckDlgButton(IDC_FIND_MODE_OPERAND, byRemark ? BST_UNCHECKED : BST_CHECKED);
        m_find->CheckDlgButton(IDC_FIND_MODE_COMMENT, byRemark ? BST_CHECKED : BST_UNCHECKED);
    }
    std::pair<int, int> Cursor() const
    {
        int column = -1;
        int line = -1;
        m_view->FindCursor(&column, &line);
        return {column, line};
    }
    void PutCursor(int column, int line) { m_view->CLadderGrid::SetCursor(column, line); }
    CString ResultText(int row, int column) const { return m_find->m_ResultList.GetItemText(row, column); }

    CLadderFindDlg* m_find = nullptr;
    std::vector<std::pair<CString, CString>> m_notices;   // title, text
};
