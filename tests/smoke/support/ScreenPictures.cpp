/*
 * Takes a walk's screenshots and builds file names that tell runs with different display settings
 * apart.
 */
#include "ScreenPictures.h"

#include "DialogFitFaults.h"
#include "XvfbDisplay.h"

#include "backend/wx/WxAutomation.h"
#include "support/TestPictures.h"

void SaveScreen(const char* fileName, std::vector<std::string>& saved)
{
    const CString path = TestPicturePath(fileName);
    WxSettle();
    if (WxSaveScreenshot(path))
        saved.emplace_back(path.c_str());
}

std::string RunPictureName(const char* name)
{
    // Both suffixes can apply: "menu" then becomes "menu-text-1.5-openbox.png".
    return std::string(name) + (LargestTextSize() ? "-text-1.5" : "")
        + (XvfbDisplay::WindowManagerOfRun() == XvfbDisplay::WindowManager::Openbox ? "-openbox" : "") + ".png";
}
