// The program read of relays of firmware 2.5 or lower, on timer 11 after
// the Read command: the relay's program is read whole, in the older
// layouts, into an image; only a read that ran to its end is converted to
// the current layout and replaces the program, its screens, glyphs and
// system settings. The rows after the relay's 200 become empty. Such a
// relay knows only 4-cell rows: a program of 6-cell rows takes them. A read stopped by a failed exchange
// leaves the program here as it was.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "document/legacy/ConvertOldProgramData.h"
#include "frames/CLadderRelayImage.h"
#include "view/transfer/CRelayImageRead.h"

namespace {
const int kOldUserGlyphs = 40;
const int kFourCellRows = 0;
} // namespace

BOOL CQM5LADDERView::ReadProgramOld()
{
    CLadderRelayImage image(GetDocument()->m_nModelCode, kFourCellRows);
    CRelayImageRead read(*this, image);
    if (!read.ReadProgramOld())
        return FALSE;
    CommitOldRelayImage(image);
    return TRUE;
}

void CQM5LADDERView::CommitOldRelayImage(CLadderRelayImage& image)
{
    m_pProgressDlg->ShowWindow(SW_HIDE);
    ConvertOldProgramData(image.Program());
    const BOOL formatChanged = AdoptRelayRowFormat(image.RowFormat());
    TakeRelayProgram(image);
    m_nUserGlyphCount = kOldUserGlyphs;
    EndRelayRead(formatChanged);
}
