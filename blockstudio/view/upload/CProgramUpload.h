#pragma once
// The upload of a linked relay's program into the view's diagram, for
// firmware above 2.5 and for 2.5 and lower: every record read and decoded,
// the blocks that the records' sources and coils name made afterwards, and
// the connection points of each decoded block with their sources.
#include "core/CString.h"
#include "core/Types.h"

class CPin;
class CTamblePCView;

class CProgramUpload {
public:
    explicit CProgramUpload(CTamblePCView& view) : m_View(view) {}
    CProgramUpload(const CProgramUpload&) = delete;
    CProgramUpload& operator=(const CProgramUpload&) = delete;

    // The uploads for firmware above 2.5 and for 2.5 and lower; each ends at
    // its first failed exchange, keeping what it read.
    void ReadProgramNew();
    void ReadProgramOld();

    // ---- The upload's decoders ----
    // The zero-based operand index of a one-character operand number.
    static int OperandIndexFromChar(char c);
    // An input whose record slot holds a constant: fed by High001 for
    // "HHH", else by Low001, and appended to the diagram's pins.
    void AddConstantInputPin(CPin& pin, const CString& slotText);
    // Keeps an operand name a decoded record feeds or drives, for the coil
    // blocks; timer, counter and analog input names are left out.
    static void RememberCoilName(const CString& name);
    // After all records: the input, analog, key, constant and fast input
    // blocks the points' sources name but no record made, each booked in
    // the document's operand table.
    void CreateDecodedSourceBlocks();
    // Then the Q, Y, M and N blocks of the remembered names that no block
    // carries yet.
    void CreateDecodedCoilBlocks();
    // The connection points of the pending block just decoded from its
    // reply, each input with the name of what feeds it in the reply.
    void CreateUploadedPoints(const BYTE* reply);
    // The connection points of the pending block decoded from an older
    // record or operand reply, with their sources.
    void AddPinsFromOldRecord(const BYTE* reply);
    int m_bElementUnavailable = 0;     // the program needs an operand the model lacks
    int m_anAqSetting[4] = {};         // the analog outputs' values read from the relay

private:
    CTamblePCView& m_View;
};
