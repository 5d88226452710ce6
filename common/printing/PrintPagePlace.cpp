/*
 * Turns a job page into its kind and the number within that kind.
 */
#include "printing/PrintPagePlace.h"

PrintPagePlace PlacePrintPage(const PrintPageCounts& counts, int page)
{
    if (page < 1 || page > counts.Total())
        return {PrintPageKind::Outside, 0};
    if (page <= counts.diagram)
        return {PrintPageKind::Diagram, page};
    // With 3 drawing and 2 list pages, job page 5 becomes list page 2.
    page -= counts.diagram;
    if (page <= counts.paramList)
        return {PrintPageKind::ParamList, page};
    return {PrintPageKind::Hmi, page - counts.paramList};
}
