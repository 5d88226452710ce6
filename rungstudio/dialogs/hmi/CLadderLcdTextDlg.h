#pragma once
// The ladder editor's user glyph dialog: the shared one from this
// library's template, with its 60 cells.
#include "dialogs/hmi/CLcdTextDlg.h"

class CLadderLcdTextDlg : public CLcdTextDlg {
public:
    enum { IDD = 215 };
    static const LcdTextDlgIds kIds;

    explicit CLadderLcdTextDlg(CWnd* pParent = nullptr) : CLcdTextDlg(kIds, pParent) {}
};
