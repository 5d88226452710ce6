#pragma once
// SuiteLauncher on the real backend with stand-ins of its editors: the
// launcher looks for its editors in the test's folder, where each stand-in
// notes that it ran and what it was handed, and takes the hand-over file
// away as an editor does.
#include "app/CQM5ClientApp.h"

#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

// A stand-in editor `name` in `dir`: each run adds its name and argument
// count as one line to the log in XDG_RUNTIME_DIR, then the hand-over file
// it found.
inline bool WriteStandInEditor(const std::string& dir, const char* name)
{
    const std::string path = dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n"
                           "echo \""
                        << name
                        << " $#\" >> \"$XDG_RUNTIME_DIR/editor-log\"\n"
                           "cat \"$XDG_RUNTIME_DIR/curfile.ini\" >> \"$XDG_RUNTIME_DIR/editor-log\"\n"
                           "rm -f \"$XDG_RUNTIME_DIR/curfile.ini\"\n";
    return chmod(path.c_str(), 0700) == 0;
}

// What the stand-ins noted so far, in the order they ran; empty when none ran.
inline std::string StandInEditorLog(const std::string& runtimeDir)
{
    std::ifstream file(runtimeDir + "/editor-log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The launcher with its editors (and its help book) taken from `editorDir`,
// driven by `Driver` once its window is up.
template <class Driver>
class CStandInLauncher : public CQM5ClientApp {
public:
    explicit CStandInLauncher(const std::string& editorDir) : m_editorDir(editorDir) {}

    BOOL InitInstance() override
    {
        if (!CQM5ClientApp::InitInstance())
            return FALSE;
        m_strDir = m_editorDir.c_str();
        m_driver.Start();
        return TRUE;
    }

private:
    std::string m_editorDir;
    Driver m_driver;
};
