#pragma once
// The hand-over file curfile.ini that the launcher leaves for an editor: its
// first line says what to do ("0" a new program, "1" open the file named on
// the second line), each line ending in CR LF. It lives in the user's
// private temporary directory and is read once, then deleted; both editors
// take it the same way.
#include "core/CString.h"

struct HandOverRequest {
    CString strCommand;    // the first line
    CString strPath;       // the second line, when there is one
    BOOL bHasPath = FALSE;
};

// The file's place: the user's private temporary directory; empty when the
// user has none.
CString GetHandOverFilePath();

// FALSE when the text cannot be a line of the file (it holds CR or LF).
BOOL IsHandOverLine(const CString& text);

// Writes the request to `path` whole: a new file of the user's alone (mode
// 0600) beside it, renamed over whatever is at the path (an older file, or a
// link, which is replaced, never followed). FALSE when a line holds a line
// break or the file cannot be written; nothing is left behind then.
BOOL GiveHandOverFile(const CString& path, const HandOverRequest& request);

// Reads the first two lines of the file at `path` and deletes it. The file
// is opened without following a link and is taken only when it is a regular
// file of the user's own; anything else found at the path is refused and
// removed all the same, so it cannot be offered again. FALSE when nothing
// was taken (no file, or a refused one).
BOOL TakeHandOverFile(const CString& path, HandOverRequest& request);
