#pragma once
// The two text files that describe the relay models, in the program
// directory: the model description file (a "Total=" line with the number
// of models, then eleven lines of description per model) and the model
// type files (one record of 26 "key=value" entries per model), the second
// one holding the counts of model family 1.
#include "models/CModelType.h"
#include "models/ModelFileReader.h"

#include "core/CString.h"
#include "core/Types.h"

#include <vector>

// Path of the model description file named after the resource library.
// Name of the model description file for a resource library name (without
// directory); empty for a library this program does not know.
CString GetModelSpecFileName(const CString& libraryName);
CString GetModelDescriptionPath();
// Path of the model type file of the model family (1: the second file).
CString GetModelTypePath(int family);

// Reads `count` records. A record the file does not hold (or holds only in
// part) keeps the values of the record before it; a count below 0 or above
// kMaxOperandCount ends the file's records there, like an entry that does
// not read. With bModbus a model with data links gets 250 MODBUS numbers,
// else none. FALSE when the file cannot be read.
BOOL ReadModelTypes(const CString& path, int count, BOOL bModbus, std::vector<CModelType>& records);
