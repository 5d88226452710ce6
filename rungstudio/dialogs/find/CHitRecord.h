#pragma once
// One difference in the hit list: a grid cell and what differs there.

struct CHitRecord {
    int nLine = 0;   // display line, 0 to 799
    int nCell = 0;   // cell of the row, 0 to 5
    int nKind = 1;   // 1 to 4; 4: the vertical link at the cell's right end
};
