#pragma once
// What the channels of the simulation's tool windows share: a slider and a
// spin button that show one position, and the slider's page and thumb
// moves turned into a new value.
#include "core/Types.h"
#include "ui/MessageMap.h"

class CWnd;

// The value after a slider notification: a page left or right steps it by
// `step` within [low, high]; a thumb track takes `tracked`; any other
// notification keeps it.
float ScrolledValue(UINT code, float value, float tracked, float step, float low, float high);
// The notification moves the value (a page or a thumb track).
bool MovesValue(UINT code);
// Both controls of the dialog show the position.
void ShowPosition(CWnd& dialog, int sliderId, int spinId, int position);
// The control id of the window a scroll message came from; 0 for none.
int ScrollSourceId(const CWnd* control);
// The index of id among the channels' control ids; -1 for none.
int ChannelOfControl(const int* ids, int count, int id);
// The text of the dialog's control read as a number (0 for none).
float ControlNumber(CWnd& dialog, int id);

// A message-map entry for the change notification of a range of edits;
// the handler takes the edit's id.
#define ON_TOOL_EDIT_CHANGE_RANGE(first, last, fn) \
    {WM_COMMAND, int(EN_CHANGE), UINT(first), UINT(last), SUITE_MSG_THUNK(self->fn(UINT(call.wParam)))},
