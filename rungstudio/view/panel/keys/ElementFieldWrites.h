#pragma once
// The field writes of the element pages by kind: the block layout of the
// parameter list and the program editor, and the labelled layout of the
// element edit page. Each writes the field under the cursor into the
// record of the element the page names, and nothing for a cell that is no
// field of the kind. The cells come from the same field table the Up and
// Down keys walk, so a field the page shows is the field OK reads.
#include "view/panel/keys/ElementPageView.h"
#include "view/panel/keys/PageFieldReader.h"

class CQM5LADDERView;
class CLadderRelayPanel;

struct FieldWrite {
    CQM5LADDERView& view;
    CLadderRelayPanel& panel;
    const PageFieldReader& cells;
    char prefix;    // the character before the kind letter
    char kind;
    int number;     // the element number the page shows
    int cell;       // the cursor's cell, from the page's first
    const ElementPageView& page;
    const ElementFields::Field* field;  // the field under the cursor, if any
};

namespace ElementFieldWrites {

void WriteBlockField(FieldWrite& w);
void WriteLabelledField(FieldWrite& w);

// The first cell of the field under the cursor, from the page's first.
int FieldCell(const FieldWrite& w);
// Whether the field under the cursor is a field of this step (in this row,
// for a row from 0).
bool Is(const FieldWrite& w, ElementFields::Step step, int row = -1);
// The first cell of the page's first field of this step in the page's
// mode, -1 for none.
int CellOf(const FieldWrite& w, ElementFields::Step step);
// The first cell of the nth field (from 0) of a row in the page's mode.
int NthInRow(const FieldWrite& w, int row, int nth);

// The rows of a two-page element (PI, AR): the page the marker in the
// last cell shows, and the row (1 to 3) of the signed or unsigned value
// field under the cursor, 0 for none.
bool ShowsSecondPage(const FieldWrite& w);
int ValueRow(const FieldWrite& w);
// PI's and AR's rows 1 to 3 and MX's rows 1 and 2, as both layouts show
// them.
void WritePidRow(FieldWrite& w, BYTE* record);
void WriteRampRow(FieldWrite& w, BYTE* record, int mode);
void WriteMuxRow(FieldWrite& w, BYTE* record);
// The data-link exchange's station (two hexadecimal digits from the cell)
// as a number in bytes 7 and 8, and a register address of four
// hexadecimal digits in bytes 1 to 3.
void WriteModbusStation(FieldWrite& w, BYTE* record, int first);
void WriteModbusAddress(FieldWrite& w, BYTE* record, int first);
// A counter's value fields (the preset, and the gate-time counter's two
// more), as both layouts show them; false when the field is none of them.
bool WriteCounterValue(FieldWrite& w, BYTE* record);

} // namespace ElementFieldWrites
