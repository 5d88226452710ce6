/*
 * Keeps one program-wide runner for the HMI text editor and starts it on request; with an empty
 * runner the answer is IDCANCEL, which callers take as nothing changed.
 */
#include "dialogs/element/pages/HmiTextEditor.h"

#include "view/CQM5LADDERView.h"

#include "ui/WinDefs.h"

namespace {

const BYTE kDisplayMode1 = 0x10;
const int kModeByte = 1;

HmiTextEditorRunner& Runner()
{
    static HmiTextEditorRunner runner;
    return runner;
}

} // namespace

void SetHmiTextEditorRunner(HmiTextEditorRunner runner)
{
    Runner() = std::move(runner);
}

INT_PTR RunHmiTextEditor(CQM5LADDERView& view, const HmiTextEditorStart& start)
{
    return Runner() ? Runner()(view, start) : INT_PTR(IDCANCEL);
}

HmiTextEditorStart HmiTextEditorStartOf(const CQM5LADDERView& view)
{
    HmiTextEditorStart start;
    for (int screen = 1; screen <= kHmiEditorScreens; ++screen) {
        const BYTE* record = view.m_HmiTable.Record(screen);
        // The table counts screens from 1 and the array from 0, so screen 31 fills bMode1[30]; a
        // null record gives 0.
        start.bMode1[screen - 1] = record && record[kModeByte] == kDisplayMode1;
    }
    return start;
}
