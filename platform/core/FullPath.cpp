/*
 * Makes a path absolute by putting the current folder before a relative one, then tidies the
 * result purely as text, without asking the file system whether its parts exist.
 */
#include "core/FullPath.h"

#include <climits>
#include <unistd.h>

#include <vector>

namespace {
CString CurrentFolder()
{
    char folder[PATH_MAX];
    return getcwd(folder, sizeof(folder)) ? CString(folder) : CString();
}

// The absolute path without "." and ".." parts or empty ones; ".." at the
// root stays at the root.
CString Tidied(const CString& absolute)
{
    std::vector<CString> parts;
    int start = 1;
    // "/a/./b//../c" gives the parts a and b, ".." drops b, and c follows, so the result is
    // "/a/c".
    while (start <= absolute.GetLength()) {
        int end = absolute.Find('/', start);
        if (end < 0)
            end = absolute.GetLength();
        const CString part = absolute.Mid(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.IsEmpty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    CString tidy;
    for (const CString& part : parts)
        tidy += "/" + part;
    return tidy.IsEmpty() ? CString("/") : tidy;
}
} // namespace

CString AfxFullPath(const CString& path)
{
    if (path.IsEmpty())
        return path;
    if (path[0] == '/')
        return Tidied(path);
    const CString folder = CurrentFolder();
    // With no current folder to build on, a relative path comes back as given, untidied.
    return folder.IsEmpty() ? path : Tidied(folder + "/" + path);
}
