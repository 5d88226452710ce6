#pragma once
// A small window of another program on the private X server, kept above
// the others by the window manager, for a walk to switch to and away from
// as a user switches between programs. It lives on a connection of its own
// and goes with the object.
#include "core/CRect.h"

typedef struct _XDisplay Display;

class COtherProgramWindow {
public:
    // Shown at `place` (screen pixels) once made.
    explicit COtherProgramWindow(const CRect& place);
    ~COtherProgramWindow();
    COtherProgramWindow(const COtherProgramWindow&) = delete;
    COtherProgramWindow& operator=(const COtherProgramWindow&) = delete;

    // Whether the server shows it.
    bool IsShown() const;
    // Whether the server sends the keys to this window now.
    bool HasKeyboard() const;
    // Takes the keyboard focus by itself, as a program does that comes to
    // the front on its own.
    void TakeFocus();
    // Its middle on the screen.
    CPoint Centre() const { return m_place.CenterPoint(); }

private:
    Display* m_display = nullptr;
    unsigned long m_window = 0;
    CRect m_place;
};
