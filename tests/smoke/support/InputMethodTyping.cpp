/*
 * Clicks into place, presses a layout's keys and waits up to three seconds for the expected text,
 * because the input method commits after the key press.
 */
#include "smoke/support/InputMethodTyping.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"

namespace {
// A desktop's input method commits within this time after the key.
const std::chrono::milliseconds kCommitWait(3000);
} // namespace

void UseEngine(InputMethodSight& sight, const char* engine)
{
    // The call stands left of && so that the engine is switched even after an earlier failure,
    // which `engines` keeps.
    sight.engines = sight.inputMethod->UseEngine(engine) && sight.engines;
}

void TypeThroughEngine(InputMethodSight& sight, CWnd* field, const FieldTyping& typing)
{
    UseEngine(sight, typing.engine);
    sight.Note(ClickPastFieldEnd(field) && PressLayoutKeys(typing.keys, sight.layouts));
    WaitForProgram([&] { return WxFieldShownText(field) == typing.shown; }, kCommitWait);
    // Read afresh after the wait, so a timeout records what the field really shows.
    sight.fieldsShown.push_back(WxFieldShownText(field));
}

void TypeDeadKeysInHmiEditor(InputMethodSight& sight, CWnd& editor, CPoint firstCell,
                             const std::function<std::string()>& typed)
{
    sight.Note(WxClickAt(&editor, firstCell));
    sight.Note(PressLayoutKeys(kHmiDeadKeys, sight.layouts));
    WaitForProgram([&] { return typed() == kHmiDeadKeysTyped; }, kCommitWait);
    sight.hmiTyped = typed();
}
