#pragma once
// Where the pages of a print job come from, in both editors: a job prints
// its kinds of pages one kind after the other (the drawing, the listed
// parameters, the HMI screens), and a job page is a page of one kind.

// Pages of each kind in one print job, in job order.
struct PrintPageCounts {
    int diagram = 0;
    int paramList = 0;
    int hmi = 0;
    int Total() const { return diagram + paramList + hmi; }
};

enum class PrintPageKind { Diagram, ParamList, Hmi, Outside };

// A job page (from 1) as the kind of page and its number within that kind
// (from 1).
struct PrintPagePlace {
    PrintPageKind kind;
    int number;
};
PrintPagePlace PlacePrintPage(const PrintPageCounts& counts, int page);
