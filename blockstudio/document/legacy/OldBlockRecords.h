#pragma once
// The block section of old program files (version 2.5 and below). Its
// records have the current common part; several classes keep a shorter
// part of their own, and the data-register blocks are counted by name.
// The section is read by CTamblePCDoc::ReadOldBlocks: fields an old record
// does not hold keep their class defaults, so the function blocks of the
// register family (AS, MD, DR, PID, MX, AR) load with number 0, and a record
// of a type that old files cannot hold ends the read as a damaged file.
#include "core/Types.h"

class CItemList;
class CProgramImage;
class CProgramRecordIO;
class CResourceTable;

// Old programs took the data-register number from the block's name (its
// last two characters, hexadecimal): marks it in the DR family with the
// block's name. Each DR block lowers the free count, in range or not.
void MarkOldRegisterNames(CResourceTable& table, const CItemList& items);
