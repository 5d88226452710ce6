// Function symbols of the program editing page, drawn in the cells of
// columns 6 to 9 (and 5 to 10 for the few wider ones): letters for the
// gates and the references of a comparison, and pulse-shape pieces for
// the timing blocks (a rising or falling edge, the high and low level,
// the set time's mark).
#include "view/panel/blockpages/ProgramPageSymbols.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/CPanelState.h"

#include <initializer_list>

namespace {

// The pieces of the symbols, by their glyph.
enum Piece {
    Up = 263,           // an arrow up
    Down = 264,         // an arrow down
    Trigger = 265,      // an arrow: what starts the shape
    Rise = 266,         // low to high
    Fall = 267,         // high to low
    OffTime = 268,      // high to low, the off time of a twin timer
    OnTime = 269,       // low to high, the on time of a twin timer
    Half = 270,         // '½': half the period
    Times = 289,        // '*'
    Plus = 290,
    Minus = 292,
    Lower = 307,        // '<'
    Equal = 308,        // '='
    Greater = 309,      // '>'
    Low = 342,          // the low level
    Extends = 408,      // the shape goes on past the symbol
    Count = 805,        // the set value's mark
    Step = 806,         // a step of the ramp
    Ramp = 930,         // a slope
    High = 486,         // the high level
    AtMost = 494,       // at most
    AtLeast = 495,      // at least
    EdgeUp = 496,       // a rising edge of a gate's result
    EdgeDown = 497,     // a falling edge of a gate's result
    Register = 509,     // '}': into the register
    Clock = 510,        // a clock face
    Delay = 512,        // the set time running
    Level = 339,        // the ramp's level mode
    SecondsTick = 965,  // a second's tick
    SecondsGap = 966,   // between the ticks
    Zero = 295,         // '0'
    One = 296,
    Two = 297,
    Time = 331,         // 'T'
    D = 315,
    I = 320,
    M = 324,
    P = 327,
    R = 329,
    S = 330,
    U = 332,
    X = 335,
    A = 312,
    Per = 294,          // '/'
};

class Writer {
public:
    explicit Writer(CPanelState& panel) : m_Panel(panel) {}
    void Put(int cell, std::initializer_list<int> glyphs)
    {
        for (int glyph : glyphs)
            m_Panel.LcdCell(cell++) = glyph;
    }
    void Text(int cell, const char* text)
    {
        for (const char* c = text; *c; ++c)
            m_Panel.LcdCell(cell++) = CharToGlyph(*c);
    }

private:
    CPanelState& m_Panel;
};

// A delay shape: rise, the set time running, the high level, on and on.
void DelayShape(Writer& w, int cell)
{
    w.Put(cell, {Rise, Delay, High, Extends});
}

void TimerSymbol(Writer& w, int mode)
{
    switch (mode) {
    case 0:
        w.Put(22, {Rise, Delay, High, Extends});
        w.Put(38, {Low, OffTime, Count, Extends});
        break;
    case 1:
        w.Put(22, {Trigger, Rise, High, Extends});
        w.Put(38, {Low, Low, Low, Rise});
        w.Put(54, {Low, Low, Rise, Extends});
        break;
    case 2:
        w.Put(22, {Rise, High, Fall, Low});
        w.Put(38, {Low, Low, Low, Low});
        w.Put(54, {Rise, High, OnTime, Extends});
        break;
    case 3:
        w.Put(22, {Rise, High, Fall, Low});
        w.Put(38, {Low, Low, Low, Low});
        w.Put(54, {Low, Low, Half, Extends});
        break;
    case 4:
        w.Put(22, {Rise, High, High, Extends});
        w.Put(38, {Rise, Fall, Rise, Extends});
        break;
    case 5:
        w.Put(22, {Rise, High, High, Extends});
        w.Put(38, {Low, Low, Low, Extends});
        w.Put(54, {Rise, Fall, Rise, Extends});
        break;
    case 6:
        w.Put(22, {Rise, High, High, Extends});
        w.Put(38, {Rise, Extends, Rise, Extends});
        w.Put(54, {One, Two});
        break;
    case 7:
        DelayShape(w, 22);
        DelayShape(w, 38);
        w.Put(54, {Time});
        break;
    default:
        break;
    }
}

void CounterSymbol(Writer& w, int mode)
{
    if (mode == 8) {
        DelayShape(w, 22);
        DelayShape(w, 38);
        w.Text(54, "C");
        return;
    }
    w.Put(6, {Low, Extends, Extends, Extends});
    w.Put(22, {Low, Low, Count, Extends});
    w.Put(38, {Low, Low, Low, Extends});
    switch (mode) {
    case 1: w.Put(55, {Greater}); break;
    case 2: w.Text(56, "PD"); break;
    case 3: w.Put(55, {Greater}); w.Text(56, "PD"); break;
    case 4: w.Text(55, "C"); w.Put(56, {Greater}); break;
    case 5: w.Text(54, "C"); w.Put(55, {Greater}); w.Text(56, "PD"); break;
    case 6: w.Text(54, "1"); w.Put(55, {Per}); w.Text(56, "HZ"); break;
    case 7: w.Text(54, "2"); w.Put(55, {Per}); w.Text(56, "HZ"); break;
    default: break;
    }
}

void ClockSymbol(Writer& w, int mode)
{
    if (mode == CRTC::kZeroMode) {
        DelayShape(w, 22);
        DelayShape(w, 38);
        w.Text(55, "R");
        return;
    }
    w.Put(23, {Clock});
    switch (mode) {
    case 0:
        w.Put(38, {Rise, Extends, Rise, Extends});
        w.Text(55, "DD");
        break;
    case 1:
        w.Put(38, {Rise, High, High, Extends});
        w.Text(55, "WW");
        break;
    case CRTC::kSecondsMode:
        w.Put(38, {SecondsGap, SecondsTick, SecondsGap, SecondsGap});
        w.Text(55, "30S");
        break;
    default:
        w.Put(38, {Rise, High, High, Extends});
        w.Text(55, "MD");
        break;
    }
}

void CompareSymbol(Writer& w, int mode)
{
    switch (mode) {
    case 0:
        w.Text(22, "Ay");
        w.Put(24, {Minus});
        w.Text(25, "R");
        w.Put(38, {AtMost});
        w.Text(39, "Ax");
        w.Put(41, {AtMost});
        w.Text(54, "Ay");
        w.Put(56, {Plus});
        w.Text(57, "R");
        break;
    case 1:
    case 2:
        w.Text(22, "Ax");
        w.Put(39, {mode == 1 ? AtMost : AtLeast});
        w.Text(40, "Ay");
        break;
    case 3:
    case 4:
    case 6:
        w.Text(22, "Ref");
        w.Put(39, {mode == 3 ? AtLeast : mode == 4 ? AtMost : Equal});
        w.Text(40, "Ax");
        break;
    case CAnalogCompare::kZeroMode:
        DelayShape(w, 22);
        DelayShape(w, 38);
        w.Text(55, "G");
        break;
    case 7:
        w.Text(22, "Ref");
        w.Put(38, {Lower, Greater});
        w.Text(40, "Ax");
        break;
    default:
        break;
    }
}

// The value blocks: their operation over "A}" (into the register) and
// their short name below.
void ValueBlockSymbol(Writer& w, std::initializer_list<int> operation, int into,
                      std::initializer_list<int> name)
{
    w.Put(23, operation);
    w.Put(39, {into, Register});
    w.Put(54, name);
}

int HexDigit(int value, int shift)
{
    return HexDigitToGlyph((value >> shift) & 0xF);
}

} // namespace

int ProgramPageMode(const CItemBase& block)
{
    if (const auto* timer = dynamic_cast<const CTimer*>(&block))
        return timer->m_nMode;
    if (const auto* counter = dynamic_cast<const CCounter*>(&block))
        return counter->m_nMode;
    if (const auto* clock = dynamic_cast<const CRTC*>(&block))
        return clock->m_nMode;
    if (const auto* comparator = dynamic_cast<const CAnalogCompare*>(&block))
        return comparator->m_nMode;
    if (const auto* ramp = dynamic_cast<const CAR*>(&block))
        return ramp->m_nMode;
    return 0;
}

void WriteProgramSymbol(CPanelState& panel, const CItemBase& block)
{
    Writer w(panel);
    const int mode = ProgramPageMode(block);
    switch (block.m_nType) {
    case BlockType::And: w.Text(23, "AND"); break;
    case BlockType::AndEdge: w.Text(23, "AND"); w.Put(40, {EdgeUp, Trigger}); break;
    case BlockType::Nand: w.Text(22, "NAND"); break;
    case BlockType::NandEdge: w.Text(22, "NAND"); w.Put(40, {EdgeDown, Trigger}); break;
    case BlockType::Or: w.Text(24, "OR"); break;
    case BlockType::Nor: w.Text(23, "NOR"); break;
    case BlockType::Xor: w.Text(23, "XOR"); break;
    case BlockType::RSTrigger: w.Text(24, "S"); w.Text(40, "R"); break;
    case BlockType::Not: w.Text(22, "NOT"); break;
    case BlockType::Pulse:
        w.Text(6, "P");
        w.Put(22, {Trigger, Low, Trigger, Low});
        w.Put(38, {Rise, High, Fall, Low});
        break;
    // The edge blocks' letter stands inside the frame, where the other
    // one-input blocks put their symbol, not over the source's name.
    case BlockType::RisingEdge: w.Text(22, "D"); break;
    case BlockType::FallingEdge: w.Text(22, "d"); break;
    case BlockType::Timer: TimerSymbol(w, mode); break;
    case BlockType::Counter: CounterSymbol(w, mode); break;
    case BlockType::Rtc: ClockSymbol(w, mode); break;
    case BlockType::AnalogCompare: CompareSymbol(w, mode); break;
    case BlockType::DataRegister: ValueBlockSymbol(w, {}, A, {D, R}); break;
    case BlockType::AddSubtract: ValueBlockSymbol(w, {Plus, Minus}, A, {A, S}); break;
    case BlockType::MulDiv: ValueBlockSymbol(w, {Times, Down}, A, {M, D}); break;
    case BlockType::Pid: ValueBlockSymbol(w, {Up, Minus}, A, {P, I, D}); break;
    case BlockType::Multiplexer: ValueBlockSymbol(w, {Equal, Minus}, A, {M, X}); break;
    case BlockType::Ramp: ValueBlockSymbol(w, {Ramp, Delay, mode == 2 ? Level : Step}, A, {A, R}); break;
    case BlockType::Modbus: {
        const auto& modbus = dynamic_cast<const CMU&>(block);
        ValueBlockSymbol(w, {Zero, HexDigitToGlyph(modbus.m_nFunction & 0xF)}, S, {M, U});
        break;
    }
    case BlockType::TruthTable: {
        const auto& table = dynamic_cast<const CBL&>(block);
        w.Text(23, "BL");
        w.Put(38, {HexDigit(table.m_nTable, 12), HexDigit(table.m_nTable, 8),
                   HexDigit(table.m_nTable, 4), HexDigit(table.m_nTable, 0)});
        break;
    }
    default:
        break;
    }
}
