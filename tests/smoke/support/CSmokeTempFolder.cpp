/*
 * Makes the folder with mkdtemp, which writes the unique suffix into m_strPath in place, and
 * deletes it only if made.
 */
#include "CSmokeTempFolder.h"

#include <cstdlib>

CSmokeTempFolder::CSmokeTempFolder(const char* name) : m_strPath(std::string("/tmp/") + name + "-XXXXXX")
{
    m_bMade = mkdtemp(&m_strPath[0]) != nullptr;
}

CSmokeTempFolder::~CSmokeTempFolder()
{
    if (m_bMade)
        std::system(("rm -rf '" + m_strPath + "'").c_str());
}
