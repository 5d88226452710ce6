#pragma once
// The grid fixture with stand-ins for all three cell dialogs: each records
// what the view handed it and answers OK or Cancel with the results the test
// chose.
#include "GridEditFixture.h"

#include "view/editing/CellDialogs.h"

#include <cstring>
#include <functional>
#include <string>

class CellEditFixture : public GridEditFixture {
protected:
    struct Seen {
        int contactOpened = 0;
        ContactExchange contact;
        int elementOpened = 0;
        ElementExchange element;
        BOOL dialogOpenFlag = FALSE;
        int commentOpened = 0;
        RowCommentTexts comment;
    };
    struct Answers {
        BOOL ok = TRUE;
        std::string cell = "I02-";
        int zSetting = 0;
        CString comment;
        int kind = 4, functionChar = 7, number = 1;
        RowCommentTexts texts;
        // While true, the comment dialog answers with the texts it was given, as if the user
        // changed nothing; texts is used only when this is false.
        bool keepTexts = true;
        std::function<void(ElementExchange&)> duringElement;
    };

    struct StandIns : CCellDialogs {
        StandIns(CQM5LADDERView* view, Seen* seen, Answers* answers) : m_view(view), m_seen(seen), m_answers(answers) {}
        BOOL EditRowComment(CWnd*, RowCommentTexts& texts) override
        {
            ++m_seen->commentOpened;
            m_seen->comment = texts;
            if (!m_answers->keepTexts)
                texts = m_answers->texts;
            return m_answers->ok;
        }
        BOOL EditContactOperand(CWnd*, ContactExchange& contact) override
        {
            ++m_seen->contactOpened;
            // Copied before the answers overwrite it, so m_seen keeps what the view passed in.
            m_seen->contact = contact;
            // Copies kCellWidth bytes whatever the string's length, so an answer needs all four
            // characters, connector included. The results are written even for a Cancel, which
            // lets a test show that the view drops them.
            std::memcpy(contact.cell, m_answers->cell.data(), kCellWidth);
            contact.nZSetting = m_answers->zSetting;
            contact.comment = m_answers->comment;
            return m_answers->ok;
        }
        BOOL EditElement(CWnd*, ElementExchange& element) override
        {
            ++m_seen->elementOpened;
            m_seen->dialogOpenFlag = m_view->m_bElementDialogOpen;
            // Runs while the view believes the dialog is open, and before the copy is taken, so
            // changes it makes to the element are recorded too.
            if (m_answers->duringElement)
                m_answers->duringElement(element);
            m_seen->element = element;
            element.nKind = m_answers->kind;
            element.nFunctionChar = m_answers->functionChar;
            element.nNumber = m_answers->number;
            return m_answers->ok;
        }
        CQM5LADDERView* m_view;
        Seen* m_seen;
        Answers* m_answers;
    };

    void SetUp() override
    {
        GridEditFixture::SetUp();
        // Needs the view that the base SetUp creates, so it has to come second.
        m_view->SetCellDialogs(std::make_unique<StandIns>(m_view, &m_seen, &m_answers));
        m_doc->SetModifiedFlag(FALSE);
    }

    void DoubleClick(CPoint point) { m_view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(point.x, point.y)); }
    void DoubleClick(int column, int line) { DoubleClick(At(column, line)); }
    void Key(UINT key) { m_view->SendMessage(WM_KEYDOWN, key, 1); }
    void KeyUp(UINT key) { m_view->SendMessage(WM_KEYUP, key, 1); }
    int CursorColumn() const
    {
        // Remains -1 unless FindCursor writes a column.
        int column = -1, line = -1;
        m_view->FindCursor(&column, &line);
        return column;
    }
    int CursorLine() const
    {
        int column = -1, line = -1;
        m_view->FindCursor(&column, &line);
        return line;
    }

    Seen m_seen;
    Answers m_answers;
};
