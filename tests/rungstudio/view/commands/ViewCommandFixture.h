#pragma once
// The ladder view in its window with the view commands at hand: the state
// a command's update handler gives, and the texts of message boxes shown.
#include "rungstudio/view/editing/GridEditFixture.h"

#include "ui/CCmdUI.h"

#include <string>
#include <vector>

class ViewCommandFixture : public GridEditFixture {
protected:
    // The state the view's update route gives the command.
    CCmdUI StateOf(UINT id) const
    {
        CCmdUI state(id);
        state.DoUpdate(m_view, TRUE);
        return state;
    }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const auto& box : m_backend.GetMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Display lines 0 .. n-1 in the order of their program rows' first
    // cells ("#" for a comment line), for short checks of line moves.
    std::string Lines(int count) const
    {
        std::string lines;
        for (int line = 0; line < count; ++line) {
            if (m_view->IsCommentLine(line)) {
                lines += "# ";
                continue;
            }
            const int row = m_view->ProgramRowOfLine(line);
            lines += std::string(m_view->m_Text + row * RowWidth(), 3) + " ";
        }
        return lines;
    }
    // A contact in cell 0 of each row, named by the row's number.
    void NameRows(int rows)
    {
        for (int row = 0; row < rows; ++row) {
            char name[4];
            std::snprintf(name, sizeof name, "I%02X", row + 1);
            PutContact(row, 0, name);
        }
    }
};
