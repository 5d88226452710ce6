#pragma once
// The symbol table: every block of the diagram but the split points, by
// name, with its label, in a grid. A double click on a label lays an edit
// over its cell; OK writes the edited labels back to their blocks. The
// window is modeless and lists the diagram as it was when it opened.
#include "ui/CDialog.h"
#include "ui/controls/CEdit.h"
#include "ui/controls/CMSFlexGrid.h"

#include "diagram/ListGeneration.h"

#include "fbd_symbol_ids.h"

#include <set>
#include <vector>

class CItemBase;
class CTamblePCView;

// The screen's pixels per logical inch in x and y, read the first time a
// conversion needs them (0 until then).
extern int g_nPixelsPerInch[2];

class CSymbolDlg : public CDialog {
public:
    enum { IDD = IDD_SYMBOL };

    CSymbolDlg();

    // The view whose blocks are listed, set before the window is created.
    void SetView(CTamblePCView* pView) { m_pView = pView; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnClose();
    void OnChangeEdit();
    void OnDblClickGrid();
    void EndCellEdit();
    void OnGridScroll();

    static int TwipsToPixelsX(int twips);
    static int TwipsToPixelsY(int twips);
    static int PixelsToTwipsX(int pixels);

    CEdit m_Edit;
    CMSFlexGrid m_Grid;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    int m_bModified = 0;
    CTamblePCView* m_pView = nullptr;
    int m_bEditing = 0;
    CString m_strCellText;

private:
    static void ReadPixelsPerInch();
    void ShowHeadings();
    void FillRows();
    void ApplyLabels();
    void ReturnFocusToView();

    // The block of the row now: the very block listed while the diagram's
    // block list is the one the table was filled from; after any change of
    // it (an undo frees and remakes every block) the block of the row's
    // name. nullptr when the program has no such block any more.
    CItemBase* BlockOfRow(int row) const;
    // Says which blocks whose labels were typed are gone from the program.
    void ReportGoneBlocks(const std::vector<CString>& names);

    // The block listed in each grid row from 1 (rows - 1 entries), valid
    // only while the block list keeps the generation it had then, and the
    // rows whose label the user edited: only those are written back.
    std::vector<CItemBase*> m_RowBlocks;
    ListGeneration m_nListedGeneration = 0;
    std::set<int> m_EditedRows;

    DECLARE_MESSAGE_MAP()
};
