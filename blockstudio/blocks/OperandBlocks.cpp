// The blocks that stand for a bit operand of the relay or a constant.
#include "CHighInput.h"
#include "CInput.h"
#include "CLowInput.h"
#include "CMarker.h"
#include "COutput.h"
#include "CX.h"
#include "CYOut.h"
#include "CZ.h"

IMPLEMENT_SERIAL(CInput, CItemBase, 1)
IMPLEMENT_SERIAL(COutput, CItemBase, 1)
IMPLEMENT_SERIAL(CX, CItemBase, 1)
IMPLEMENT_SERIAL(CYOut, CItemBase, 1)
IMPLEMENT_SERIAL(CMarker, CItemBase, 1)
IMPLEMENT_SERIAL(CZ, CItemBase, 1)
IMPLEMENT_SERIAL(CHighInput, CItemBase, 1)
IMPLEMENT_SERIAL(CLowInput, CItemBase, 1)

// The constants have one pin whoever makes them.
CHighInput::CHighInput()
{
    m_nPinCount = 1;
}

CLowInput::CLowInput()
{
    m_nPinCount = 1;
}
