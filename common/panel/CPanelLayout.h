#pragma once
// Where the parts of the emulated front panel lie on the view's canvas: the
// picture, the LCD cells, the eight keys, the terminals and the analog
// value cells and buttons. The layout depends on the relay model's code,
// on whether the diagram runs (simulating or monitoring) and on an
// 800-pixel-wide screen; it stays until it is laid out again.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "gdi/CRgn.h"

#include <deque>

class CPanelLayout {
public:
    static constexpr int kKeys = 8;
    static constexpr int kLcdRows = 7;
    static constexpr int kLcdColumns = 16;
    static constexpr int kAnalogChannels = 4;
    static constexpr int kAnalogDigits = 4;
    static constexpr int kAnalogButtons = 3;   // per channel

    struct Setting {
        CSize canvas;            // the scrolled canvas of the panel
        int screenWidth;         // horizontal resolution of the view's screen
        int modelCode;           // the relay model's code byte
        bool running;            // simulating or monitoring
        // The ladder editor draws its LCD cells one pixel right of
        // BlockStudio's; 0 for BlockStudio.
        int lcdOffsetX = 0;
    };

    void Layout(const Setting& setting);
    // The key whose region holds the point, keys tested 0 to 7; -1 none.
    int KeyAt(int x, int y) const;

    CPoint m_ptPicture;          // top-left of the panel picture
    CSize m_sizePicture;
    CPoint m_ptExpansion;        // top-left of the expansion modules (running)
    std::deque<CRect> m_dqLcdCellRect;      // 7 rows of 16 cells, row by row
    CRgn m_rgnPanelKey[kKeys];
    CPoint m_aptPanelKeyImage[kKeys];       // where a pressed key's image goes
    CPoint m_aptKeyPoint[kKeys];            // a point inside each key, where the keyboard presses it
    // Terminals and analog parts exist only while running.
    std::deque<CRect> m_dqMainInputRect;
    std::deque<CRect> m_dqMainOutputRect;
    std::deque<CRect> m_dqExpInputRect;
    std::deque<CRect> m_dqExpOutputRect;
    CRect m_arcAnalogCell[kAnalogChannels][kAnalogDigits];
    CRect m_arcAnalogButton[kAnalogChannels][kAnalogButtons];

private:
    void PlacePicture(const Setting& setting);
    void PlaceLcdCells(int variant, int offsetX);
    void PlaceKeys(int variant);
    void PlaceTerminals(int modelCode);
    void PlaceAnalogParts(int modelCode);
};
