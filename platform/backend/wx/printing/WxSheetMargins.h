#pragma once
// The margins of a printed sheet in points, each beside that edge of the
// sheet as it lies: inside them is the part of the sheet a page may ink (a
// printer's paper less the band it cannot print, a custom paper less its
// own margins, a paper printed to a file less the toolkit's margins of it).
class wxPrintData;

struct WxSheetMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The margins of the page setup that the job printing from the print data
// prints with, as the print dialog handed it over (wxWidgets keeps a job's
// toolkit objects, while it runs, with the data every copy of the job's
// print data shares).
WxSheetMargins JobSheetMargins(const wxPrintData& job);
// The toolkit's margins of the paper of the print data, in its
// orientation: a print of that paper to a file has these.
WxSheetMargins PaperSheetMargins(const wxPrintData& data);
