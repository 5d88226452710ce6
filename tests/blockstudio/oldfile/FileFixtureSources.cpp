// The program-file fixture of the current layout's tests (a program
// directory with small model tables, documents saved and loaded through
// their own serialisation) serves the old layout's tests too.
#include "blockstudio/file/ProgramFileFixture.cpp"
