#include "ScreenPictures.h"

#include "backend/wx/WxAutomation.h"
#include "support/TestPictures.h"

namespace {
const int kSettleMs = 300;
}

void SaveScreen(const char* fileName, std::vector<std::string>& saved)
{
    const CString path = TestPicturePath(fileName);
    WxProcessEventsFor(kSettleMs);
    if (WxSaveScreenshot(path))
        saved.emplace_back(path.c_str());
}
