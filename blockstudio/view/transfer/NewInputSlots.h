#pragma once
// Where each input of a record of the newer download writes its operand:
// the slot of an input ordinal by the record's command index (and, for
// timers, counters and comparators, by the block's mode).
class CItemBase;

enum class SlotKind {
    None,        // the record has no slot for the input
    Plain,       // three characters and a fourth byte
    Padded,      // four characters, blanks after a shorter text
    Whole,       // every character of the text
    LinkedPlain, // a linked value: flag '1', then the text as Plain
    LinkedWhole, // a linked value: flag '1', then the text as Whole
};

struct InputSlot {
    SlotKind kind = SlotKind::None;
    int pos = 0;           // first byte of the text
    int flag = 0;          // linked values: the flag byte
    int blankFirst = 0;    // linked values: bytes blanked before the text
    int blankLast = -1;
    bool highSpeedLetter = false; // 'I' goes to pos first (a counter's high-speed input)
};

// The slot of the block's input with the ordinal (from 1) in a record of the
// command index.
InputSlot FindNewInputSlot(const CItemBase& block, int commandIndex, int ordinal);

// Records whose plain slots blank the fourth byte after a three-character
// text (the others keep what the layout wrote there).
bool BlanksFourthByte(int commandIndex);
// Records in which a linked text passes the high-speed and constant tests
// as a source name does.
bool TestsLinkedText(int commandIndex);
// Records in which a text of a high-speed input gives only its two digits.
bool TakesHighSpeedDigits(int commandIndex);
