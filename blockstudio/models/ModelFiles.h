#pragma once
// The two text files that describe the relay models, in the program
// directory: the model description file (a "Total=" line with the number
// of models, then eleven lines of description per model) and the model
// type files (one record of 26 "key=value" entries per model), the second
// one holding the counts of model family 1.
#include "models/CModelType.h"

#include "core/CString.h"
#include "core/Types.h"

#include <vector>

// Most models a description file may announce; a larger Total is cut to it.
const int kMaxModels = 256;
// Most operands of one family a model may have: an operand's name carries
// its number as two hexadecimal digits.
const int kMaxOperandCount = 255;
// Lines of one model's description; a line is at most this long, line end
// included, and a longer one goes on as the next line.
const int kDescriptionLines = 11;
const int kDescriptionLineLength = 42;

// Path of the model description file named after the resource library.
// Name of the model description file for a resource library name (without
// directory); empty for a library this program does not know.
CString GetModelSpecFileName(const CString& libraryName);
CString GetModelDescriptionPath();
// Path of the model type file of the model family (1: the second file).
CString GetModelTypePath(int family);

// The descriptions of the description file, one per model (as many as its
// Total says); FALSE when the file cannot be read.
BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions);
// Reads `count` records. A record the file does not hold (or holds only in
// part) keeps the values of the record before it; a count below 0 or above
// kMaxOperandCount ends the file's records there, like an entry that does
// not read. With bModbus a model with data links gets 250 MODBUS numbers,
// else none. FALSE when the file cannot be read.
BOOL ReadModelTypes(const CString& path, int count, BOOL bModbus, std::vector<CModelType>& records);
