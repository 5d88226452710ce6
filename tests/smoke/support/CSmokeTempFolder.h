#pragma once
// A private folder under /tmp for the files a smoke test writes before the
// program runs (a program file to open, say), removed with everything in it
// when the test ends.
#include <string>

class CSmokeTempFolder {
public:
    // The folder is named `name` followed by a unique suffix.
    explicit CSmokeTempFolder(const char* name);
    ~CSmokeTempFolder();
    CSmokeTempFolder(const CSmokeTempFolder&) = delete;
    CSmokeTempFolder& operator=(const CSmokeTempFolder&) = delete;

    // FALSE when no folder could be made.
    bool IsMade() const { return m_bMade; }
    const std::string& Path() const { return m_strPath; }
    // The path of `fileName` inside the folder.
    std::string PathOf(const char* fileName) const { return m_strPath + "/" + fileName; }

private:
    std::string m_strPath;
    bool m_bMade = false;
};
