#pragma once
// The element page the LCD shows, as the Up and Down keys see it: where it
// starts, which element it names, its fields, and the cell helpers the
// field steppers share.
#include "view/panel/elements/ElementFields.h"

#include <optional>

class CQM5LADDERView;
class CLadderRelayPanel;

struct ElementPageView {
    CQM5LADDERView& view;
    CLadderRelayPanel& panel;
    int origin;        // the buffer cell of (0,0)
    bool labelled;     // the labelled layout of the element edit page
    char prefix;       // ' ' for a one-letter kind
    char kind;

    int& At(int row, int column) const;
    int CursorRow() const;
    int CursorColumn() const;
    // The mode the page shows (the labelled clock's from its record).
    int Mode() const;
    ElementFields::FieldList Fields() const;
    bool BelongsToMode(const ElementFields::Field& field) const;
    // The field the cursor stands in, nullptr for none.
    const ElementFields::Field* FieldAtCursor() const;
    // A cell the field shows something in: neither blank nor a point,
    // colon or sign.
    bool Shows(const ElementFields::Field& field) const;
    // The first cell of the field holding a digit or a letter.
    int LandingColumn(const ElementFields::Field& field) const;
    bool Compact() const;
};

// The element page of menu pages 1 to 3 with the cursor on it; none when
// no page with fields is shown.
std::optional<ElementPageView> ElementPageOnScreen(CQM5LADDERView& view, CLadderRelayPanel& panel);

// Up and Down in edit state 3: the previous or next field of the ring.
// Up and Down in edit state 4: the field under the cursor stepped. Both
// expect the cursor's cell to hold its own glyph again, and leave
// m_nCursorGlyph the glyph of the cell the cursor ends on.
void MoveToElementField(const ElementPageView& page, bool up);
void StepElementField(const ElementPageView& page, bool up);
// The steps of the settings fields (ElementSettingSteps.cpp): the mode,
// the timer's time base and unit, the PWM set and output, data links,
// the shift register and the clock. False for another step.
bool StepSettingField(const ElementPageView& page, const ElementFields::Field& field, bool up);
