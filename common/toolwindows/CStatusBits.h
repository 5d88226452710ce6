#pragma once
// The 64 on/off values of the status panel, with the value each entry last
// showed so that the simulation repaints only what changed.

class CStatusBits {
public:
    static constexpr int kCount = 64;
    virtual ~CStatusBits() = default;

    int values[kCount] = {};
    int lastShown[kCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
