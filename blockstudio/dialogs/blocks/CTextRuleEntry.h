#pragma once
// An edit of the block dialogs checked by a rule of its own (a decimal
// number in a fixed form, say); a refused text puts the previous one back,
// the selection from the caret to the end.
#include "dialogs/blocks/CCheckedEntry.h"

class CTextRuleEntry : public CCheckedEntry {
public:
    using Rule = bool (*)(const CString& text);

    CTextRuleEntry(int nIDC, Rule rule) : CCheckedEntry(nIDC), m_rule(rule) {}

protected:
    bool IsAcceptable(const CString& text) const override { return m_rule(text); }
    // The masked edit it checks gives the edit its form.
    CString WidestText() const override { return CString(); }
    bool SelectAllOnRefusal() const override { return false; }

private:
    Rule m_rule;
};
