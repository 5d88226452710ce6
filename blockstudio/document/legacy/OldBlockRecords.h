#pragma once
// The block section of old program files (version 2.5 and below). Its
// records have the current common part; several classes keep a shorter
// part of their own, and the data-register blocks are counted by name.
#include "core/Types.h"

class CItemList;
class CProgramImage;
class CProgramRecordIO;
class CResourceTable;

// Reads the section into the image. Fields an old record does not hold
// keep their class defaults; the function blocks of the register family
// (AS, MD, DR, PID, MX, AR) therefore load with number 0. A record of a
// type that old files cannot hold ends the read as a damaged file.
// `withExtraText`: every record holds the third text.
void ReadOldBlockSection(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraText);

// Old programs took the data-register number from the block's name (its
// last two characters, hexadecimal): marks it in the DR family with the
// block's name. Each DR block lowers the free count, in range or not.
void MarkOldRegisterNames(CResourceTable& table, const CItemList& items);
