#pragma once
// One field of an element page made of several controls (an operand with
// its kind list, an input contact, a marker coil): it exchanges its own data
// members and handles its controls' notices and the private messages of its
// lists and pickers, which the page hands on to it.
#include "core/Types.h"

class CDataExchange;

class CPageField {
public:
    virtual ~CPageField() = default;

    virtual void Exchange(CDataExchange* pDX) = 0;
    // A notice (WM_COMMAND) of control `id`; TRUE when it was the field's.
    virtual BOOL OnFieldCommand(int id, int code) = 0;
    // A private message posted to the page; TRUE when it was the field's.
    virtual BOOL OnFieldMessage(UINT message)
    {
        (void)message;
        return FALSE;
    }
};
