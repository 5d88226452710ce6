#pragma once
// The operand comments of one ladder program: one list per comment type,
// each sorted by key. Stored inside the program file.
#include "comments/CElemNoteList.h"

#include "core/CObject.h"
#include "core/CString.h"

#include <memory>
#include <vector>

class CArchive;

class CElemNote : public CObject {
    DECLARE_SERIAL(CElemNote)
public:
    CElemNote() = default;
    CElemNote(const CElemNote&) = delete;
    CElemNote& operator=(const CElemNote&) = delete;

    // The first list of that type, or nullptr.
    CElemNoteList* FindList(int type) const;
    // A new empty list of that type, appended even when one exists already
    // (callers run FindList first).
    CElemNoteList* AddList(int type);
    void RemoveAll();

    // The comment type of an operand's first two characters (letter case
    // counts); a first character that names no family gives the second
    // character's code.
    static int TypeFromLetters(char first, char second);
    // The letters of a named comment type; "I" for any other type.
    static CString LettersFromType(int type);

    // The comment of an operand name such as T05 or AS03: its letters, then
    // its number as two hexadecimal digits. Empty when none is stored.
    CString GetComment(const CString& operand) const;

    // Archive form: the number of lists, then each list in order.
    void SaveToArchive(CArchive& ar) const;
    // Appends the lists of the archive to those already held. A damaged
    // store throws CArchiveException; the lists it had begun are dropped
    // and the store holds what it held before.
    void LoadFromArchive(CArchive& ar);

    std::vector<std::unique_ptr<CElemNoteList>> m_lists;
};
