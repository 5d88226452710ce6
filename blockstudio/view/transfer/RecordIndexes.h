#pragma once
// Where a block record of either firmware generation goes: the command
// whose slot table places its inputs and the command it is sent with.

struct RecordIndexes {
    int slots = 0; // command index whose slot table the inputs use
    int send = 0;  // command index the record is sent with
};
