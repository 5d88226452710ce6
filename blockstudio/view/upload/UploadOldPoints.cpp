// The connection points of a block decoded from the older upload, and the
// sources of its inputs: three characters of the reply at each input's
// source position. No wire is made here: the upload joins the points by
// these names at its end.
#include "view/CTamblePCView.h"

#include "view/upload/CUploadedPoints.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

namespace {

// Where an input's source stands and how it may read.
struct SourceAt {
    int at = -1;               // -1: the input has no source field
    bool lettersOnly = false;  // a field beginning with a digit is a value, no source
    bool constants = true;     // "HHH" and "LLL" are the constant blocks
};

SourceAt Field(int at) { return { at, false, true }; }
SourceAt Letters(int at) { return { at, true, true }; }
SourceAt LettersNoConstants(int at) { return { at, true, false }; }

class OldPointMaker : public CUploadedPoints {
public:
    using CUploadedPoints::CUploadedPoints;

    void Output(int label) { Append(MakePin(label, 1)); }
    void Input(int label, const SourceAt& source)
    {
        CPin pin = InputPin(label);
        if (source.at < 0) {
            Append(pin);
            return;
        }
        const CString text(reinterpret_cast<const char*>(m_r) + source.at, 3);
        if (source.constants && (text == "HHH" || text == "LLL")) {
            m_view.m_Upload.AddConstantInputPin(pin, text);
            return;
        }
        const BYTE first = m_r[source.at];
        if (first != ' ' && first != 0 && (!source.lettersOnly || first > '9'))
            Named(pin, text);
        else
            Append(pin);
    }
    CPin InputPin(int label) { return MakePin(label, 0); }
};

// Inputs 1 .. count - 1, their sources three bytes apart.
void SpacedInputs(OldPointMaker& m, int firstSourceAt)
{
    for (int j = 1; j < m.Count(); ++j)
        m.Input(j, Field(firstSourceAt + 3 * (j - 1)));
}

void GatePoints(OldPointMaker& m)
{
    m.Output(0);
    SpacedInputs(m, 12);
}

void TimerPoints(OldPointMaker& m, int mode)
{
    const bool twoTimes = mode == CTimer::kTwinFlashMode;
    m.Output(0);
    m.Output(1);
    if (twoTimes) {
        m.Output(2);
        m.Input(1, Letters(17));
        m.Input(2, Letters(21));
        if (m.Count() > 5)
            m.Input(3, Letters(26));
        return;
    }
    const int sources[] = { 17, mode == 0 || mode == 4 || mode == 7 ? 24 : 20, 24 };
    for (int label = 1; label <= m.Count() - 2 && label <= 3; ++label)
        m.Input(label, Letters(sources[label - 1]));
}

// Mode 8 counts the fast input (its number at 19-20) over a gate time.
void CounterPoints(OldPointMaker& m, const BYTE* r)
{
    const char c = char(r[12]);
    const bool fast = c == '7' || c == '8';
    m.Output(0);
    m.Output(1);
    const int sources[] = { fast ? 18 : 15, fast ? 15 : 18, 21, c == '8' ? 26 : 24, 32 };
    for (int i = 2; i < m.Count() && i <= 6; ++i) {
        const int label = i - 1;
        if (i == 2 && fast) {
            if (r[18] > '9')
                m.Named(m.InputPin(label), "HS-I" + CString(reinterpret_cast<const char*>(r) + 19, 2));
            else
                m.Input(label, SourceAt());
            continue;
        }
        m.Input(label, Letters(sources[i - 2]));
    }
}

void ComparatorPoints(OldPointMaker& m, int mode)
{
    m.Output(0);
    for (int b = 1; b < m.Count(); ++b) {
        if (b == 1) {
            m.Input(1, Field(15));
            continue;
        }
        const int at = b == 2 ? 18 : b == 3 ? (mode <= 2 || mode == 5 ? 21 : 24) : 24;
        m.Input(b, mode == 5 ? SourceAt() : LettersNoConstants(at));
    }
}

} // namespace

void CProgramUpload::AddPinsFromOldRecord(const BYTE* reply)
{
    if (!m_View.m_pPendingItem)
        return;
    const CItemBase& block = *m_View.m_pPendingItem;
    OldPointMaker m(m_View, block, reply);
    switch (block.m_nType) {
    case BlockType::Timer:
        TimerPoints(m, static_cast<const CTimer&>(block).m_nMode);
        break;
    case BlockType::Counter:
        CounterPoints(m, reply);
        break;
    case BlockType::Rtc:
        m.Output(0);
        m.Input(1, Field(15));
        break;
    case BlockType::AnalogCompare:
        ComparatorPoints(m, static_cast<const CAnalogCompare&>(block).m_nMode);
        break;
    case BlockType::Output:
    case BlockType::YOutput:
    case BlockType::Marker:
    case BlockType::NMarker:
        m.Output(0);
        m.Input(1, Field(10));
        break;
    case BlockType::Hmi:
    case BlockType::DataLink:
        m.Input(1, Field(10));
        break;
    case BlockType::Pwm:
        for (int i = 1; i <= 4; ++i)
            m.Input(i, Field(10 + 3 * (i - 1)));
        break;
    case BlockType::Shift:
        m.Input(1, Field(10));
        m.Input(2, Field(13));
        break;
    default:
        GatePoints(m);
        break;
    }
}
