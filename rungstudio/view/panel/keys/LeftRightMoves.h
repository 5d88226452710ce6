#pragma once
// The cursor moves of the keys Left and Right, page by page: each takes the
// direction (right true for Right) and moves the cursor of the page shown.
class CLadderRelayPanel;
class CQM5LADDERView;

namespace LeftRightMoves {

// The LCD program editor and the parameter list: over the program, and
// inside a cell being edited (with the commits on leaving it).
void MoveOverProgram(CQM5LADDERView& v, bool right);
void MoveInEditedCell(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right);
// The data register list, browsing or editing a value.
void MoveOnRegisterList(CQM5LADDERView& v, bool right);
// The setting pages: password, system, clock and summer-time, analog.
void MoveOnSettingPage(CQM5LADDERView& v, bool right);
// The element pages of the block layout (pages 1 and 2, states 3 and 4)
// and of the labelled layout (page 3, states 3 and 4).
void MoveOnBlockPage(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right);
void MoveOnEditPage(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right);

} // namespace LeftRightMoves
