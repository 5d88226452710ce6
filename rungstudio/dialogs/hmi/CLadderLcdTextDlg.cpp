#include "dialogs/hmi/CLadderLcdTextDlg.h"

#include "dialogs/CLadderMessageDlg.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"

// A Big5 table that is missing is as unusable as a short one: both are told.
const LcdTextDlgIds CLadderLcdTextDlg::kIds = {
    IDD, IDC_LADDER_GLYPH_TEXT, IDC_LADDER_GLYPH_CONVERT, IDC_LADDER_GLYPH_CLEAR, IDC_LADDER_SELECT,
    CLadderMessageDlg::IDD, IDS_LADDER_WRONG_TYPE, true, CLcdTextDlg::kMaxCells,
};
