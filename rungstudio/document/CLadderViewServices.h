#pragma once
// What the ladder document asks of the view that shows its program: the
// program itself, the check before a save, and the model taken from a
// loaded file.
#include "core/Types.h"

class CLadderGrid;

class CLadderViewServices {
public:
    virtual ~CLadderViewServices() = default;

    virtual CLadderGrid& Program() = 0;
    // TRUE when the program may be saved; FALSE after showing why not.
    virtual BOOL CheckProgram() = 0;
    // Takes the model of a relay (or file) model code: -1 when it fits the
    // document's program, 1 when it does not.
    virtual int SetModelFromCode(int relayCode, BOOL checkOnly) = 0;
    // The model index the last model code gave.
    virtual int CurrentModelIndex() const = 0;
    // Stores the model and the station in the document and shows the model.
    virtual void ShowModelInStatusBar(int modelIndex, int station) = 0;
    // The view's initial update after the row count changed.
    virtual void RunInitialUpdate() = 0;
    // Takes the program as it stands as an undo step (the base of a new or
    // just read program).
    virtual void PushUndoSnapshot() = 0;
    // Lays the relay panel out for the program's model.
    virtual void LayoutRelayPanel() = 0;
};
