#pragma once
// The dialog of the blocks without parameters (constant High and Low, pulse,
// RS, the edge blocks and the gates): a line naming the block and its
// label, the only thing it edits.
#include "core/CString.h"
#include "ui/CDialog.h"

#include "fbd_block_dialog_ids.h"

class CBlockNoteDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_NOTE };

    explicit CBlockNoteDlg(CWnd* pParent = nullptr);

    // The line naming a block of the type: "High" or "Low", the last three
    // characters of the name and " 1 status" for the constants; else the
    // name, a blank and the type's short name (none for the edge blocks).
    static CString CaptionFor(int nType, const CString& name);
    // Sets m_nType and m_strCaption for the block.
    void SetBlock(int nType, const CString& name);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strLabel;
    CString m_strCaption;
    int m_nType = -1;
};
