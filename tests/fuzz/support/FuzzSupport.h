#pragma once
// What the fuzz targets share: a private scratch folder where an input is
// written as the file a reader opens, and the check of a reader's promise,
// which stops the run with a message that libFuzzer reports as a finding.
#include "core/CString.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The folder of this process's scratch files, made once, of the user's alone.
const std::string& ScratchDir();
// Writes the bytes as the file `name` of the scratch folder; its path.
CString WriteScratchFile(const char* name, const uint8_t* data, size_t size);
std::string ReadFileBytes(const CString& path);

// Stops the run when a promise of the reader does not hold.
void Expect(bool holds, const char* promise);

}  // namespace fuzz
