// The blocks that stand for a bit operand of the relay or a constant.
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/CLowInput.h"
#include "blocks/CMarker.h"
#include "blocks/COutput.h"
#include "blocks/CX.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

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
