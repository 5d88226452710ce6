#pragma once
// What the display language dialog and the display settings exchanges read
// and change on the editor's view: the language of the emulated relay's
// panel and its LCD character set, and what the relay is sent with them.
#include "core/CString.h"
#include "core/Types.h"

class CRelayDisplayView {
public:
    virtual ~CRelayDisplayView() = default;

    // Language code: 1-8, or 9 and up for the further languages.
    virtual int GetPanelLanguage() const = 0;
    virtual int GetCharacterSet() const = 0;
    // Stores the choice and rebuilds the view's LCD glyph table.
    virtual void SetPanelLanguage(int language, int characterSet) = 0;

    virtual BOOL IsLinked() const = 0;
    virtual float GetFirmwareVersion() const = 0;
    // The brand word of the linked relay (the alternate brand's), else empty.
    virtual CString GetBrandWord() const = 0;
    // The third and fourth values of the display values frame.
    virtual int GetEditionValue() const = 0;
    virtual int GetMarkerRange() const = 0;
};
