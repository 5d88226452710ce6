// SuiteLauncher: starts the right editor for a new or an opened program.
#include "app/CQM5ClientApp.h"

#include "backend/wx/WxApplication.h"

namespace {
CQM5ClientApp theApp;
}

int main(int argc, char** argv)
{
    return RunWxApplication(argc, argv);
}
