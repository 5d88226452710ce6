#include "ScreenPictures.h"

#include "backend/wx/WxAutomation.h"
#include "support/TestPictures.h"

void SaveScreen(const char* fileName, std::vector<std::string>& saved)
{
    const CString path = TestPicturePath(fileName);
    WxSettle();
    if (WxSaveScreenshot(path))
        saved.emplace_back(path.c_str());
}
