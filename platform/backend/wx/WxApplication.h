#pragma once
// A program's start on the wx backend: wxWidgets comes up, the backend is
// installed, and the application object (constructed before, as a global
// or in main) runs its InitInstance, event loop and ExitInstance
// (AfxWinMain). Returns the program's exit code; where no graphical display
// can be opened, EXIT_FAILURE once a line on the standard error said so.
int RunWxApplication(int argc, char** argv);
