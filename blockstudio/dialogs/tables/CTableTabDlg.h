#pragma once
// BlockStudio's simulation response table editor: the shared editor with
// the diagram editor's texts and its own notice.
#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/tables/CTableEditorDlg.h"

#include "fbd_analog_dialog_ids.h"

class CTableTabDlg : public CTableEditorDlg {
public:
    explicit CTableTabDlg(std::vector<CTreeTableRecord>& rules, CWnd* pParent = nullptr)
        : CTableEditorDlg(rules, kTexts, pParent)
    {
    }

private:
    static constexpr TableEditorTexts kTexts = {IDS_RULE_NAME, IDS_RULE_LIMIT, IDS_RULE_ROOT, IDS_RULE_SETTINGS,
                                                IDS_RULE_ON,   IDS_RULE_OFF,   ShowBlockMessage};
};
