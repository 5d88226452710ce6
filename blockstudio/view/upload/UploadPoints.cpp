// The connection points of a block decoded from the newer upload, and the
// sources of its inputs as its record names them. No wire is made here:
// the upload joins the points by these names at its end.
#include "view/CTamblePCView.h"

#include "view/upload/CUploadedPoints.h"
#include "view/upload/UploadDecoders.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

namespace {

// Where an input's source stands in the record.
struct Source {
    enum Kind { None, Name, Slot } kind = None;
    int at = 0;               // the name's first byte, or the slot's flag byte
    bool blockOnly = false;   // only a block name has a fourth character
    bool lettersOnly = false; // a name beginning with a digit or blank is none
};

Source NameAt(int at, bool blockOnly = false) { return { Source::Name, at, blockOnly, false }; }
Source SlotAt(int flag) { return { Source::Slot, flag, false, false }; }
Source NumberedNameAt(int at) { return { Source::Name, at, false, true }; }

// A block name has four characters ("B012", "b012": its output "2"), as
// have AT and AQ names unless only a block may stand there.
CString ReadName(const BYTE* r, int at, bool blockOnly)
{
    const char first = char(r[at]);
    const bool block = first == 'B' || first == 'b';
    const bool analog = !blockOnly && (r[at + 1] == 'T' || r[at + 1] == 'Q');
    return CString(reinterpret_cast<const char*>(r) + at, block || analog ? 4 : 3);
}

class PointMaker : public CUploadedPoints {
public:
    using CUploadedPoints::CUploadedPoints;

    void Output(int label) { Append(MakePin(label, 1)); }
    void Input(int label, const Source& source) { Take(MakePin(label, 0), source); }
    // An input whose source the caller names.
    void InputFrom(int label, const CString& source) { Named(MakePin(label, 0), source); }
    CString NameAt(int at) const { return ReadName(m_r, at, false); }

private:
    void Take(CPin pin, const Source& source)
    {
        CString name;
        if (source.kind == Source::Slot && m_r[source.at] == '1')
            name = ReadName(m_r, source.at + 1, false);
        else if (source.kind == Source::Name)
            name = ReadName(m_r, source.at, source.blockOnly);
        if (source.kind == Source::Name && (name == "HHH" || name == "LLL")) {
            m_view.m_Upload.AddConstantInputPin(pin, name);
            return;
        }
        const char first = name.IsEmpty() ? ' ' : name[0];
        if (first != ' ' && (!source.lettersOnly || first > '9'))
            Named(pin, name);
        else
            Append(pin);
    }
};

void LogicPoints(PointMaker& m)
{
    m.Output(0);
    for (int k = 1; k < m.Count(); ++k)
        m.Input(k, NameAt(4 * k + 9, true));
}

// Blocks with one input named at the given byte.
void OneInputPoints(PointMaker& m, const Source& source)
{
    m.Output(0);
    m.Input(1, source);
}

void TimerPoints(PointMaker& m, const CTimer& timer)
{
    const int mode = timer.m_nMode;
    if (mode == CTimer::kTwinFlashMode) {
        m.Output(0);
        m.Output(1);
        m.Output(2);
        const int names[] = { 15, 23, 31 };
        for (int k = 3; k < m.Count() && k <= 5; ++k)
            m.Input(k - 2, NumberedNameAt(names[k - 3]));
        return;
    }
    m.Output(0);
    m.Output(1);
    const bool twoInputs = mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode;
    const int shortNames[] = { 15, 27 };
    const int longNames[] = { 15, 22, 27 };
    for (int k = 2; k < m.Count() && k <= (twoInputs ? 3 : 4); ++k)
        m.Input(k - 1, NumberedNameAt(twoInputs ? shortNames[k - 2] : longNames[k - 2]));
}

void CounterPoints(PointMaker& m, const CCounter& counter, char d)
{
    m.Output(0);
    m.Output(1);
    const bool gate = counter.m_nMode == CCounter::kIntervalMode;
    const bool fast = d == '7' || d == '8';
    for (int k = 2; k < m.Count() && k <= 6; ++k) {
        int at = 38;
        if (k == 2)
            at = fast ? 21 : 15;
        else if (k == 3)
            at = fast ? 15 : 21;
        else if (k == 4)
            at = gate ? 26 : 25;
        else if (k == 5)
            at = d == '8' ? 31 : 30;
        if (k == 2 && fast)
            m.InputFrom(k - 1, "HS-I" + m.NameAt(at).Mid(1, 2));
        else
            m.Input(k - 1, NumberedNameAt(at));
    }
}

void ComparatorPoints(PointMaker& m, const CAnalogCompare& comparator)
{
    const int mode = comparator.m_nMode;
    const bool twoValues = mode <= 2 || mode == CAnalogCompare::kZeroMode;
    m.Output(0);
    m.Input(1, NameAt(15, true));
    const int flags[] = { 22, twoValues ? 27 : 32, 32 };
    for (int k = 2; k < m.Count() && k <= 4; ++k)
        m.Input(k, SlotAt(flags[k - 2]));
}

// The blocks with two outputs "0" and "1"; their input k has label k - 1.
void TwoOutputs(PointMaker& m)
{
    m.Output(0);
    m.Output(1);
}

// Inputs k = 2 .. of the two-output blocks: names (block names only) and
// then slots.
void NumberInputs(PointMaker& m, const int* names, int nameCount, const int* flags, int flagCount)
{
    for (int k = 2; k < m.Count() && k < 2 + nameCount + flagCount; ++k) {
        const int i = k - 2;
        const Source source = i < nameCount ? NameAt(names[i], true) : SlotAt(flags[i - nameCount]);
        m.Input(k - 1, source);
    }
}

void NumberBlockPoints(PointMaker& m, int type)
{
    static const int kOneName[] = { 15 };
    static const int kThreeNames[] = { 15, 20, 24 };
    switch (type) {
    case BlockType::AddSubtract:
    case BlockType::MulDiv: {
        static const int flags[] = { 19, 26, 33 };
        TwoOutputs(m);
        NumberInputs(m, kOneName, 1, flags, 3);
        break;
    }
    case BlockType::Pid: {
        static const int flags[] = { 20, 27, 34, 40, 46, 52 };
        TwoOutputs(m);
        NumberInputs(m, kOneName, 1, flags, 6);
        break;
    }
    case BlockType::Multiplexer: {
        static const int flags[] = { 28, 35, 42, 49 };
        TwoOutputs(m);
        NumberInputs(m, kThreeNames, 3, flags, 4);
        break;
    }
    case BlockType::Ramp: {
        static const int flags[] = { 28, 35, 42, 49, 55, 61, 67 };
        TwoOutputs(m);
        NumberInputs(m, kThreeNames, 3, flags, 7);
        break;
    }
    case BlockType::DataRegister:
        TwoOutputs(m);
        m.Input(1, NameAt(15, true));
        m.Input(2, SlotAt(19));
        break;
    default:
        break;
    }
}

// Operands fed through their inputs only: text screens and data links one
// input, PWM outputs and shift registers one to four.
void OperandPoints(PointMaker& m, int type)
{
    if (type == BlockType::Hmi || type == BlockType::DataLink) {
        m.Input(1, NameAt(10));
    } else if (type == BlockType::Pwm) {
        for (int i = 1; i <= m.Count(); ++i)
            m.Input(i, NameAt(i == 1 ? 10 : 4 * i + 9));
    } else if (type == BlockType::Shift) {
        for (int i = 1; i <= m.Count(); ++i)
            m.Input(i, NameAt(10 + 4 * (i - 1)));
    }
}

} // namespace

void CProgramUpload::CreateUploadedPoints(const BYTE* reply)
{
    if (!m_View.m_pPendingItem || m_View.m_pPendingItem->m_nPinCount <= 0)
        return;
    CItemBase& block = *m_View.m_pPendingItem;
    PointMaker m(m_View, block, reply);
    switch (block.m_nType) {
    case BlockType::Pulse:
    case BlockType::RSTrigger:
    case BlockType::And:
    case BlockType::AndEdge:
    case BlockType::Nand:
    case BlockType::NandEdge:
    case BlockType::Or:
    case BlockType::Nor:
    case BlockType::Xor:
    case BlockType::Not:
    case BlockType::TruthTable:
        LogicPoints(m);
        break;
    case BlockType::Output:
    case BlockType::YOutput:
    case BlockType::Marker:
    case BlockType::NMarker:
        OneInputPoints(m, NameAt(10));
        break;
    case BlockType::Rtc:
    case BlockType::Modbus:
        OneInputPoints(m, NameAt(15));
        break;
    case BlockType::AqOutput:
        OneInputPoints(m, SlotAt(13));
        break;
    case BlockType::Timer:
        if (auto* timer = dynamic_cast<CTimer*>(&block))
            TimerPoints(m, *timer);
        break;
    case BlockType::Counter:
        if (auto* counter = dynamic_cast<CCounter*>(&block))
            CounterPoints(m, *counter, char(reply[20]));
        break;
    case BlockType::AnalogCompare:
        if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            ComparatorPoints(m, *comparator);
        break;
    default:
        OperandPoints(m, block.m_nType);
        NumberBlockPoints(m, block.m_nType);
        break;
    }
}
