/*
 * Maps the letters that end a program file's name to an editor, and an editor to its program's
 * path.
 */
#include "app/EditorKind.h"

namespace {
const int kKindLetters = 3;

// Takes a copy, so the upper-casing leaves the caller's string alone.
EditorKind EditorForLetters(CString letters)
{
    letters.MakeUpper();
    if (letters == "TBK")
        return EditorKind::Fbd;
    if (letters == "RNG")
        return EditorKind::Ladder;
    return EditorKind::None;
}
} // namespace

EditorKind EditorForPathEnding(const CString& path)
{
    // No dot is needed: "atbk" counts as Fbd, while a path shorter than three characters gives
    // None.
    return EditorForLetters(path.Right(kKindLetters));
}

EditorKind EditorForExtension(const CString& extension)
{
    return extension.GetLength() == kKindLetters ? EditorForLetters(extension) : EditorKind::None;
}

CString EditorProgramPath(const CString& launcherDir, EditorKind kind)
{
    switch (kind) {
    case EditorKind::Fbd:
        return launcherDir + "/BlockStudio";
    case EditorKind::Ladder:
        return launcherDir + "/RungStudio";
    default:
        return CString();
    }
}
