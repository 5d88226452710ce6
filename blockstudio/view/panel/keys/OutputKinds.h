#pragma once
// The output kinds program editing offers for an output element, in the
// order Up steps them: Q, Y, M, N, H, L, P, S (0-7).

// The block type of the kind; any other value comes back unchanged.
int OutputKindToType(int kind);
