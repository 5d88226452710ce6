#pragma once
// What a smoke walk notes on its way, for the test to check once the
// program has ended: whether every input could be simulated, and the
// pictures of the screen it kept. A test's own record of what it saw
// derives from it.
#include "ScreenPictures.h"

#include "backend/wx/WxAutomation.h"

#include <string>
#include <vector>

struct SmokeWalkNotes {
    BOOL input = TRUE;                    // every input simulated
    std::vector<std::string> pictures;    // paths of the pictures kept

    // Notes whether an input could be simulated.
    void Note(BOOL simulated) { input = input && simulated; }
    // Lets the toolkit finish what waits (painting), then keeps a picture
    // of the screen.
    void Stage(const char* picture)
    {
        SaveScreen(picture, pictures);
    }
};
