#pragma once
// The model files as the ladder editor reads them from the program
// directory: the description file and the model type file of a capacity
// choice (0: ".typ", 1: "2.typ", which holds the counts of the smaller
// program capacity).
#include "core/CString.h"
#include "core/Types.h"

#include <vector>

CString LadderModelDescriptionPath();
CString LadderModelTypePath(int capacityChoice);

// Whether the description file and the first model type file can be read.
BOOL LadderModelFilesPresent();

// The model names of the model type file, as many as the description file
// gives models. A file that ends early repeats the last name read for each
// missing record. FALSE when a file cannot be read, the type file holds no
// record, or a name is longer than the files allow.
BOOL ReadLadderModelNames(const CString& typePath, std::vector<CString>& names);
