#pragma once
// The connection points that an upload gives a block decoded from a relay
// record: numbered on from the largest number in the view's list when the
// block's points begin, each appended as it is made, an input with the
// name of its source. The two uploads read the sources each by their own
// record layout.
#include "core/CString.h"
#include "core/Types.h"
#include "diagram/CPin.h"

class CItemBase;
class CTamblePCView;

class CUploadedPoints {
public:
    CUploadedPoints(CTamblePCView& view, const CItemBase& block, const BYTE* reply);

    int Count() const;

    // The input fed by the named source; the name is offered to the coils
    // the upload makes later.
    void Named(CPin pin, const CString& source);

protected:
    // A point of the block, where the block's layout puts it.
    CPin MakePin(int label, int direction);
    void Append(const CPin& pin);

    CTamblePCView& m_view;
    const CItemBase& m_block;
    const BYTE* m_r;

private:
    int m_nLargest;
    int m_nIndex = 0;
};
