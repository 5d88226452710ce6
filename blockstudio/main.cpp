// BlockStudio: the function block diagram editor.
#include "app/CTamblePCApp.h"

#include "backend/wx/WxApplication.h"

namespace {
CTamblePCApp theApp;
}

int main(int argc, char** argv)
{
    return RunWxApplication(argc, argv);
}
