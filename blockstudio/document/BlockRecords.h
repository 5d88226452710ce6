#pragma once
// The block records of the program file: each block's common fields and
// the fields of its own class, in the record forms the file's version
// selects, and the operand numbers the loaded blocks take.
#include "core/Types.h"

class CItemBase;
class CItemList;
class CProgramFileVersion;
class CProgramImage;
class CProgramRecordIO;
class CResourceTable;

// Which older record forms a file holds; the writer always uses the newest.
struct BlockRecordForms {
    BOOL bHmiAllLines = TRUE;        // HMI: 64 cells, else the first 48
    BOOL bPwmWithKind = TRUE;        // PWM: kind, options and sources, else the 16 times
    BOOL bCompareWithValues = TRUE;  // analog comparator: the Ax and Ay values
    BOOL bRampWithMode = TRUE;       // AR: the leading mode

    static BlockRecordForms ForVersion(const CProgramFileVersion& version);
};

// Reads the class part of the blocks whose part an older file layout keeps
// in a form of its own and returns TRUE; FALSE leaves the part to the
// current record forms.
using OwnClassPartReader = BOOL (*)(CProgramRecordIO& io, CItemBase& block);

// Whole block section. Writing: the count and every record of the list.
// Reading: the blocks into the image, each with its class defaults for the
// fields its record form lacks, and their values into the image's value
// tables. `withExtraText`: every record holds the third text (one early
// file variant). `readOwnPart`, when given, reads the class parts of an
// older layout first.
void StoreBlockSection(CProgramRecordIO& io, const CItemList& items);
void ReadBlockSection(CProgramRecordIO& io, CProgramImage& image, const BlockRecordForms& forms,
                      BOOL withExtraText, OwnClassPartReader readOwnPart = nullptr);

// Marks in the table the numbers the blocks take: the function blocks by
// their stored numbers and the operand blocks by the position of their name
// in the family's names list. Each block lowers its family's free count
// even when its number is outside the family.
void MarkBlockOperands(CResourceTable& table, const CItemList& items);
