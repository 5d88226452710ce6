#pragma once
// The element kinds of the labelled parameter page: the element's name in
// the top right corner, a short label and '=' at the start of each row and
// the value behind it. Each writer fills a blank page and returns the page
// cell the cursor goes to, or -1 to leave the cursor where it was; a number
// outside the kind's table writes nothing (the page stays blank).
#include "view/panel/elements/BlockPageCells.h"

class CQM5LADDERView;
class CLadderRelayPanel;

struct EditPage {
    CQM5LADDERView& view;
    CLadderRelayPanel& panel;
    BlockPageCells cells;
    int number;
    bool live;          // the program runs: running values in place of settings
    bool secondPage;    // a two-page element shows its second page
};

namespace EditPageKinds {

// The page cell the cursor goes to on the clock's and timer's pages and on
// the page of an element without parameters.
inline constexpr int kNameCursor = 13;

int Timer(EditPage& page);
int Counter(EditPage& page);
int Compare(EditPage& page);
int Clock(EditPage& page);
int AddSub(EditPage& page);
int MulDiv(EditPage& page);
int Pid(EditPage& page);
int Ramp(EditPage& page);
int Mux(EditPage& page);
int Modbus(EditPage& page);

// The name in the top right corner: one letter at (0,13) or two from
// (0,12), the number's two hex digits at (0,14) and (0,15).
void PutName(BlockPageCells& cells, const char* letters, int number);
// An element in mode 0 has no parameters: its name and the fixed notice
// from cell 33. Returns the cursor cell.
int PutNoParameters(EditPage& page, const char* letters);
// A row's label (up to two characters from column 1) and '=' in column 3.
void PutLabel(BlockPageCells& cells, int row, const char* label);
// The two-page marker at (3,15).
void PutPageMarker(EditPage& page);

} // namespace EditPageKinds
