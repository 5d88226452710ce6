#pragma once
// How the HMI page reaches the HMI text editor: the page hands it the
// screens that show in display mode 1 and the screen to start on, and runs
// it over the view's screens. On OK the editor has stored the screens and
// every screen's display mode into the view; on cancel nothing changed.
// Until the editor is part of the program, a stand-in that changes nothing
// answers; the program or a test installs the editor with
// SetHmiTextEditorRunner.
#include "ui/WinDefs.h"

#include <functional>

class CQM5LADDERView;

inline constexpr int kHmiEditorScreens = 31;

struct HmiTextEditorStart {
    int bMode1[kHmiEditorScreens] = {};
    int nScreen = 0;    // zero-based
};

// Runs the editor modally; IDOK or IDCANCEL.
using HmiTextEditorRunner = std::function<INT_PTR(CQM5LADDERView& view, const HmiTextEditorStart& start)>;

// An empty runner puts the stand-in back.
void SetHmiTextEditorRunner(HmiTextEditorRunner runner);
INT_PTR RunHmiTextEditor(CQM5LADDERView& view, const HmiTextEditorStart& start);

// The editor's start as the view's table gives it: mode 1 for each screen
// whose record has display mode 1 (byte 1 is 0x10), screen 0.
HmiTextEditorStart HmiTextEditorStartOf(const CQM5LADDERView& view);
