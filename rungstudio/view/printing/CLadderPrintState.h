#pragma once
// What a print job of the ladder view works from: the print options the
// print options dialog sets (kept for the window's life, not with the
// program), and what the job's preparation leaves for the pages: the
// lines per page, the link marks and the page counts. How much a page
// holds is the sheet's it prints on (PrintedSheet). The listing and the
// rendered HMI screens are the view's own members.
#include "grid/LadderGridLayout.h"
#include "printing/CRunningPrintJobs.h"

class CLadderPrintState {
public:
    // Pages of the job by kind, as the preparation counted them.
    struct PageCounts {
        int ladder = 0;
        int listing = 0;
        int hmi = 0;
    };

    // The options; every page carries the title block while the first is set.
    int m_bPrintTitleBlock = 1;
    int m_bPrintOperandComments = 1;
    int m_bPrintCommentLines = 1;
    int m_bPrintParameters = 1;
    int m_bPrintHmiScreens = 1;
    // Kept only to show the dialog's check box again.
    int m_bPrintSpareOption = 1;
    // Set once the print options dialog was confirmed: from then on the
    // range is used as it stands until File New.
    int m_bPrintRangeSet = 0;
    // First display line of the range, from 1; the last is the grid's
    // m_nPrintLastLine, which the row layout resets.
    int m_nPrintFirstLine = 1;
    int m_nPrintLinesPerPage = 12;
    // The paper code handed to the printer: 1 Letter, 9 A4, 8 A3.
    int m_nPaperSize = 1;

    // One row per printed ladder line, one entry per boundary between two
    // cells: 1 where a vertical link joins the line to the printed line
    // above it.
    static constexpr int kLinkMarkRows = kMaxDisplayLines;
    static constexpr int kLinkMarkColumns = 5;
    int m_PrintLinkMarks[kLinkMarkRows][kLinkMarkColumns] = {};

    // Jobs begun and not yet ended: a preview, and a print from its printer
    // button while it shows.
    CRunningPrintJobs m_RunningPrintJobs;
};
