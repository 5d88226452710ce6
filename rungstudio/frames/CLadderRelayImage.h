#pragma once
// A relay's program as a read brings it in, kept apart from the program
// being edited: both planes, every parameter table in the editor's layouts,
// the HMI screens, the user glyphs, the analog records, the values of the
// data registers D0 to E3 and the system settings the read takes. A read
// fills an image and hands it over only once every exchange went through;
// the compare reads one and lays it beside the editor's program.
//
// It starts as a cleared relay of the model holds a program: the default
// records of every table (the counters zeroed), text ' ' and links 0.
#include "grid/CLadderGrid.h"
#include "grid/LadderCoilRows.h"

#include <memory>

class CLadderRelayImage {
public:
    static constexpr int kFirstValueRegister = 0xD0;
    static constexpr int kValueRegisterCount = 20;   // D0 to E3

    CLadderRelayImage(int modelCode, int rowFormat);

    // The planes, tables, screens, glyphs and settings, in the layouts the
    // frames' codecs read into.
    CLadderGrid& Program() { return *m_pProgram; }
    const CLadderGrid& Program() const { return *m_pProgram; }

    // The relay's row format: 1 is the 6-cell layout, any other value it
    // tells the 4-cell one, kept as 0 (a program file knows only the two).
    // The image's rows follow it, never the editor's layout in force.
    int RowFormat() const { return m_pProgram->m_nRowFormat; }
    void SetRowFormat(int rowFormat) { m_pProgram->m_nRowFormat = rowFormat == 1 ? 1 : 0; }
    LadderCoilRows Rows() const { return CoilRowsOfFormat(RowFormat() == 1 ? 1 : 0); }

    // Both planes to 0, as a read leaves them before its first row block.
    void ClearPlanes();

    // The values of the four registers from start (D0 to E0), or nullptr
    // for a start whose four registers are not all in the image.
    int* RegisterValues(int start);
    int m_RegisterValues[kValueRegisterCount] = {};

    // "XR" digit 2 as the relay holds it, and the relay's error digit ("ER").
    int m_nXwDigit2 = 0;
    int m_nRelayError = 0;

private:
    std::unique_ptr<CLadderGrid> m_pProgram;
};
