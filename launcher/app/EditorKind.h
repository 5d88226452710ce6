#pragma once
// Which editor a program file belongs to, and where the editors are.
#include "core/CString.h"

enum class EditorKind {
    None,
    Fbd,     // BlockStudio, program files .tbk
    Ladder,  // RungStudio, program files .rng
};

// The file-type rule of the command line and the recent-file list: the last
// three characters of the path, in any case, whatever comes before them.
EditorKind EditorForPathEnding(const CString& path);
// The rule of the open dialogs: the whole extension (after the last dot of
// the file name), in any case.
EditorKind EditorForExtension(const CString& extension);
// The editor's program in the launcher's directory.
CString EditorProgramPath(const CString& launcherDir, EditorKind kind);
