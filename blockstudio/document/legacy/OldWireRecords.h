#pragma once
// The wire section of old program files (version 2.5 and below): a wire
// kept two bends, where the current program routes every wire through
// four. The completion gives each wire its four bends once the connection
// points are known.
class CPinList;
class CProgramRecordIO;
class CWireList;

// The section is read by CTamblePCDoc::ReadOldWires into the emptied
// list; each wire holds the two stored points.

// Gives every wire of two points p0, p1 its four: a wire running back
// (source pin right of its target pin) goes source pin, p0, p1, target
// pin; any other wire, and one whose pins are not both in the list, goes
// p0, p0, p1, p1. Each wire looks up its own pins (the first connection
// point with each number).
void CompleteOldWireRoutes(CWireList& wires, const CPinList& pins);
