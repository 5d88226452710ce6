#pragma once
// Lays one HMI screen onto the emulated LCD cells of the view: plain
// characters through the glyph table, 16 x 16 glyph pairs, and every value
// field replaced by the value of the block it names (live) or by its
// placeholder and name (not live). It marks the cells whose values the
// panel's keys may edit and keeps a clock's values for that editing. Every
// write stays inside the element being rendered.
#include "hmi/HmiElement.h"

#include "core/CString.h"

class CAnalogCompare;
class CCounter;
class CDR;
class CHMI;
class CItemBase;
class CRTC;
class CBlockRelayPanel;
class CTimer;

class CHmiScreenRenderer {
public:
    explicit CHmiScreenRenderer(CBlockRelayPanel& view);

    void Render(int screen);

private:
    // The frame and the text rows.
    void RenderScreen(const CHMI& hmi);
    void RenderTextElement(const HmiElement& element);
    void RenderShortText(const CHMI& hmi);

    // Writing cells relative to the element being rendered.
    void Bound(const HmiElement& element);
    void Put(int k, int glyph);
    void PutText(int k, const char* text);
    void PutDigits(int k, const int* digits, int count);
    void PutPlaceholders(int k, int count);
    void PutTwoDigits(int k, int value);
    // The kind's letters, the two hexadecimal digits of n and '=' from cell 1.
    void PutLabel(const char* letters, int n);
    void PutOperand(int k, const CString& text, bool endsAtK);
    // The on word (and a blank after it when asked) or the off word.
    void PutState(int k, const CString& name, bool withBlankAfterOn);
    // Not live: the placeholder, the kind's letters, the field's two number
    // characters and placeholders to the field's end.
    void PutNamePlaceholder(const char* letters, const HmiElement& field);
    void Flag(int k);
    bool Live() const;
    bool Editing() const;

    // Row fields.
    void RenderRowField(const HmiElement& row);
    void RowAnalogInput(const HmiElement& row);
    void RowBitOperand(const HmiElement& row, int type);
    void RowTimer(const HmiElement& row, const CTimer& timer, int n);
    void RowCounter(const HmiElement& row, const CCounter& counter);
    void RowCounterParameter(const HmiElement& row, const CCounter& counter);
    void RowCompare(const HmiElement& row, const CAnalogCompare& compare);
    void RowRegister(const HmiElement& row, const CDR& dr);
    void RowAnalogOutput(const HmiElement& row, const CItemBase& output, int n);
    void RowTemperature(const HmiElement& row, const CItemBase& input);
    void RowClock(const HmiElement& row, const CRTC& clock);
    void ClockDateParameter(const HmiElement& row, const CRTC& clock);
    void ClockSecondsParameter(const HmiElement& row, const CRTC& clock);
    void ClockWeekParameter(const HmiElement& row, const CRTC& clock);
    void ClockCurrent(const CRTC& clock);
    struct ClockValue {
        int value;
        int editRegister;
    };
    void ClockSwitchTime(bool on, ClockValue first, ClockValue second, int separator);
    // A parameter's digits, or, not live, the operand text of the block
    // wired to its pin; true when the text was shown.
    bool ShowSupplied(const CItemBase& block, int pin, int k, bool endsAtK, bool& supplied);

    // Inline fields.
    void RenderInlineField(const HmiElement& field);
    void InlineAnalogInput(const HmiElement& field);
    void InlineTimer(const HmiElement& field, int n);
    void InlineCounter(const HmiElement& field, int n);
    void InlineRegister(const HmiElement& field, int n);
    void InlineAnalogOutput(const HmiElement& field, int n);
    void InlineTemperature(const HmiElement& field, int n);
    void InlineBitOperand(const HmiElement& field, int type);

    CBlockRelayPanel& m_view;
    int m_nBase = 0;   // first cell of the element being rendered
    int m_nEnd = 0;    // one past its last cell
};
