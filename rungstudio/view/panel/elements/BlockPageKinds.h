#pragma once
// The element kinds of the block-drawn parameter page. Each writer fills
// the kind's cells of a page whose box is drawn and returns the page cell
// the cursor starts on, or -1 when the number names no element of the
// kind (the page keeps only its box).
#include "view/panel/elements/BlockPageCells.h"

class CQM5LADDERView;
class CLadderRelayPanel;

struct BlockPage {
    CQM5LADDERView& view;
    CLadderRelayPanel& panel;
    BlockPageCells cells;
    int origin;     // the buffer cell of (0,0)
    int number;
    bool live;      // the program runs: running values in place of settings
};

namespace BlockPageKinds {

int Timer(BlockPage& page);
int Counter(BlockPage& page);
int Compare(BlockPage& page);
int Hmi(BlockPage& page);
int DataLink(BlockPage& page);
int Pwm(BlockPage& page);
int Clock(BlockPage& page);
int Shift(BlockPage& page);
int DataRegister(BlockPage& page);
int Ramp(BlockPage& page);
int Pid(BlockPage& page);
int AddSub(BlockPage& page);
int MulDiv(BlockPage& page);
int Mux(BlockPage& page);
int Modbus(BlockPage& page);

// A data link's remote word range as "W" and two two-digit numbers, with
// the range mark between, at (3,4) to (3,9).
void PutRemoteRange(BlockPageCells& cells, int first, int last);
// The first remote word of a sending link (mode 1) of the station.
int SendingLinkFirstWord(int station);
// The two values of a PWM element's set (1 to 8) from its record into rows
// 2 and 3; a set outside them writes nothing.
void PutPwmSetValues(BlockPageCells& cells, const BYTE* record, int set);

} // namespace BlockPageKinds
