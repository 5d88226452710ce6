#pragma once
// A new program on the headless application driven by mouse input at
// diagram points: the view is painted first so that blocks know where they
// were drawn, as they do on screen.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"

#include "ui/WinDefs.h"

class PressFixture : public NewProgramFixture {
protected:
    // The client point of a diagram point at the current zoom and scroll.
    CPoint ClientOf(CPoint at) const
    {
        CRect client;
        m_view->GetClientRect(&client);
        const CPoint offset = m_view->GetSheetOffset(CSize(client.Width(), client.Height()));
        return CPoint(offset.x + int(float(at.x) * m_view->m_fZoom),
                      offset.y + int(float(at.y) * m_view->m_fZoom))
            - m_view->GetScrollPosition();
    }
    void Press(CPoint at, UINT keys = 0) { m_backend.PressMouse(m_view, ClientOf(at), keys); }
    void Move(CPoint at, UINT keys = 0) { m_backend.MoveMouse(m_view, ClientOf(at), keys); }
    void Release(CPoint at, UINT keys = 0) { m_backend.ReleaseMouse(m_view, ClientOf(at), keys); }
    void Drag(CPoint from, CPoint to, UINT keys = 0)
    {
        Press(from, keys);
        Move(to, keys);
        Release(to, keys);
    }

    // Places a block of the palette command at (x, y), leaves the tool
    // armed; the view is painted.
    CItemBase* Place(UINT command, int x, int y)
    {
        m_view->OnBlockTool(command);
        EXPECT_TRUE(m_view->PlaceBlock(x, y));
        m_backend.Paint(m_view);
        return m_view->m_Items.m_items.back();
    }
    // Plain selection with the blocks painted where they lie.
    void SelectTool()
    {
        m_view->OnSelectTool();
        m_backend.Paint(m_view);
    }
    const CPin& PinOf(const CString& owner, int direction) const
    {
        for (const CPin& pin : m_view->m_Pins.m_pins) {
            if (pin.m_strOwner == owner && pin.m_nDirection == direction)
                return pin;
        }
        ADD_FAILURE() << "no pin";
        return m_view->m_Pins.m_pins.front();
    }
    static CPoint At(const CPin& pin) { return CPoint(pin.m_nX, pin.m_nY); }
    // Connects the output of one block to the first input of the other
    // with the Connect tool, by the mouse.
    void Connect(const CString& from, const CString& to)
    {
        m_view->OnConnectTool();
        Move(At(PinOf(from, 1)));
        Press(At(PinOf(from, 1)));
        Move(At(PinOf(to, 0)));
        Press(At(PinOf(to, 0)));
    }
    int UndoSteps() const { return m_view->m_History.m_nItemUndoCount; }
    CTamblePCDoc& Doc() const { return *m_view->GetDocument(); }
};
