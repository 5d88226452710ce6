#pragma once
// A button of the simulation's tool windows that shows an on/off state the
// way the relay's lamps do: lit (green unless its owner picks another
// colour) while on, the plain button face while off. Its owner sets the
// state; a click still reaches the owner.
#include "edits/CHoverButton.h"

class CLampButton : public CHoverButton {
public:
    void SetOn(BOOL on);
    BOOL IsOn() const { return m_bOn; }

    DWORD DrawBackground(CDC* pDC, RECT* pRect) override;

    COLORREF m_crLit = RGB(64, 200, 64);

private:
    BOOL m_bOn = FALSE;
};
