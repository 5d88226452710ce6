// RungStudio: the ladder program editor.
#include "app/CQM5LADDERApp.h"

#include "backend/wx/WxApplication.h"

namespace {
CQM5LADDERApp theApp;
}

int main(int argc, char** argv)
{
    return RunWxApplication(argc, argv);
}
