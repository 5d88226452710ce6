#pragma once
// An edit's selection noted when the object is made, moved if the text
// before it changed, and put back when asked.
#include "ui/controls/CEdit.h"

class CEditSelection {
public:
    explicit CEditSelection(CEdit* pEdit) : m_pEdit(pEdit) { pEdit->GetSel(m_nStart, m_nEnd); }

    int GetStart() const { return m_nStart; }
    void MoveBy(int nChars)
    {
        m_nStart += nChars;
        m_nEnd += nChars;
    }
    void Restore() const { m_pEdit->SetSel(m_nStart, m_nEnd); }

private:
    CEdit* m_pEdit;
    int m_nStart = 0;
    int m_nEnd = 0;
};
