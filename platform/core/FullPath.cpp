#include "core/FullPath.h"

#include <climits>
#include <unistd.h>

CString AfxFullPath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '/')
        return path;
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof(folder)))
        return path;
    CString relative = path;
    while (relative.Left(2) == "./")
        relative = relative.Mid(2);
    const CString base(folder);
    return base == "/" ? base + relative : base + "/" + relative;
}
