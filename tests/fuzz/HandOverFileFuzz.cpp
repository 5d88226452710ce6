// The launcher's hand-over file: the editor takes its first two lines, each
// without its line end, and the file is gone afterwards.
#include "support/FuzzSupport.h"

#include "startup/HandOverFile.h"

#include <unistd.h>

namespace {

bool IsOneLine(const CString& text)
{
    return text.Find('\n') < 0 && (text.IsEmpty() || text[text.GetLength() - 1] != '\r');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString path = fuzz::WriteScratchFile("curfile.ini", data, size);
    HandOverRequest request;
    if (TakeHandOverFile(path, request)) {
        fuzz::Expect(IsOneLine(request.strCommand), "the command is one line");
        fuzz::Expect(!request.bHasPath || IsOneLine(request.strPath), "the path is one line");
    }
    fuzz::Expect(access(path, F_OK) != 0, "the file is taken once");
    return 0;
}
