// Opening a program changes nothing in it: files written here byte by byte
// from the documented layouts, with blocks holding fewer connection points
// than placing gives them today (one output where placing gives two), as
// well as the full sets, open with every point and every wire as stored. A
// file of the current layout saves back byte for byte; an older one comes
// in with its block names and wire bends brought to the current form and
// nothing else changed.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A block under test: its type, the mode its record stores, and how many
// outputs (labelled from "0") and inputs (from "1") the file gives it.
struct StoredShape {
    const char* what;
    int type;
    int mode;
    int outputs;
    int inputs;
};

const StoredShape kShapes[] = {
    {"timer mode 0, three points", BlockType::Timer, 0, 1, 2},
    {"timer mode 0, four points", BlockType::Timer, 0, 2, 2},
    {"timer mode 1, four points", BlockType::Timer, 1, 1, 3},
    {"timer mode 1, five points", BlockType::Timer, 1, 2, 3},
    {"timer mode 2, five points", BlockType::Timer, 2, 2, 3},
    {"timer mode 3, five points", BlockType::Timer, 3, 2, 3},
    {"timer mode 4, three points", BlockType::Timer, 4, 1, 2},
    {"timer mode 4, four points", BlockType::Timer, 4, 2, 2},
    {"timer mode 5, five points", BlockType::Timer, 5, 2, 3},
    {"timer mode 6, one output and two inputs", BlockType::Timer, 6, 1, 2},
    {"timer mode 6, three outputs", BlockType::Timer, 6, 3, 3},
    {"timer mode 7, three points", BlockType::Timer, 7, 1, 2},
    {"timer mode 7, four points", BlockType::Timer, 7, 2, 2},
    {"counter of four points", BlockType::Counter, 0, 1, 3},
    {"counter of six points", BlockType::Counter, 0, 2, 4},
    {"interval counter, one output", BlockType::Counter, 7, 1, 5},
    {"comparator of five points", BlockType::AnalogCompare, 0, 1, 4},
    {"comparator of four points", BlockType::AnalogCompare, 3, 1, 3},
    {"AR, one output", BlockType::Ramp, 2, 1, 9},
    {"AR, two outputs", BlockType::Ramp, 1, 2, 10},
    {"PID, one output", BlockType::Pid, 0, 1, 7},
    {"PID, two outputs", BlockType::Pid, 0, 2, 7},
    {"AS, one output", BlockType::AddSubtract, 0, 1, 4},
    {"AS, two outputs", BlockType::AddSubtract, 0, 2, 4},
};

// The layouts the reader takes: the current one, the current one with the
// older comparator and AR records, and the old body with and without its
// title rows, and in its earliest form with a third text per block and a
// further value per point.
struct Layout {
    const char* version;
    bool old;
    bool early;
};

const Layout kLayouts[] = {
    {"3.6", false, false}, {"3.0", false, false}, {"2.5", true, false}, {"1.5", true, false}, {"0.1", true, true},
};

float VersionOf(const Layout& layout)
{
    return std::stof(layout.version);
}

struct StoredPin {
    int direction;
    std::string owner;
    std::string label;
    std::string source;
    int connected;
    int number;
    int x, y;
    int linkCount;
    int sourcePin;
};

struct StoredWire {
    std::string target;
    int targetPin;
    std::string source;
    int sourcePin;
    CPoint from, to;   // the first and last of its bends
};

// I01 into the block's first input, I02 into its last, and each output
// into a coil of its own, Q01 on. Every point stands where placing would not
// put it, so a point laid out again shows.
struct StoredProgram {
    std::string block;   // the block's name as the layout writes it
    std::vector<StoredPin> pins;
    std::vector<StoredWire> wires;
};

std::string CoilName(int output)
{
    return "Q0" + std::to_string(output + 1);
}

StoredProgram ProgramOf(const StoredShape& shape, const std::string& block)
{
    StoredProgram program{block, {}, {}};
    program.pins.push_back({1, "I01", "0", "", 0, 1, 83, 131, 1, 0});
    program.pins.push_back({1, "I02", "0", "", 0, 2, 83, 231, 1, 0});
    int number = 3;
    const int firstOutput = number;
    for (int k = 0; k < shape.outputs; ++k)
        program.pins.push_back({1, block, std::to_string(k), "", 0, number++, 263, 107 + 17 * k, 1, 0});
    const int firstInput = number;
    for (int j = 1; j <= shape.inputs; ++j) {
        const std::string source = j == 1 ? "I01" : j == shape.inputs ? "I02" : "";
        const int sourcePin = source.empty() ? 0 : j == 1 ? 1 : 2;
        program.pins.push_back({0, block, std::to_string(j), source, !source.empty(), number++, 197, 103 + 13 * j,
                                0, sourcePin});
    }
    const int lastInput = number - 1;
    program.wires.push_back({block, firstInput, "I01", 1, CPoint(83, 131), CPoint(197, 116)});
    program.wires.push_back({block, lastInput, "I02", 2, CPoint(83, 231), CPoint(197, 103 + 13 * shape.inputs)});
    for (int k = 0; k < shape.outputs; ++k) {
        const std::string coil = CoilName(k);
        const int output = firstOutput + k;
        program.pins.push_back({1, coil, "0", "", 0, number++, 461, 133 + 60 * k, 0, 0});
        program.pins.push_back({0, coil, "1", block, 1, number++, 401, 133 + 60 * k, 0, output});
        program.wires.push_back(
            {coil, number - 1, block, output, CPoint(263, 107 + 17 * k), CPoint(401, 133 + 60 * k)});
    }
    return program;
}

class FileWriter {
public:
    explicit FileWriter(const Layout& layout)
        : m_layout(layout), m_file(ProgramFileFixture::NewFileHead(std::string("Quav Ver:") + layout.version))
    {
    }

    std::string Write(const StoredShape& shape, const StoredProgram& program)
    {
        m_file.Int(0);   // no comments
        m_file.Int(3 + shape.outputs);
        Common(BlockType::Input, 1, 20, 100, "I01");
        Common(BlockType::Input, 1, 20, 200, "I02");
        Common(shape.type, shape.outputs + shape.inputs, 200, 100, program.block);
        TypeSpecificPart(shape);
        for (int k = 0; k < shape.outputs; ++k)
            Common(BlockType::Output, 2, 400, 100 + 60 * k, CoilName(k));
        m_file.Int(int(program.wires.size()));
        for (const StoredWire& wire : program.wires)
            Wire(wire);
        m_file.Int(int(program.pins.size()));
        for (const StoredPin& pin : program.pins)
            Pin(pin);
        Rest();
        return m_file.bytes;
    }

private:
    void Common(int type, int points, int x, int y, const std::string& name)
    {
        m_file.Int(1).Int(type).Int(points).Float(1.0f).Int(x).Int(y).Text(name).Text("");
        if (m_layout.early)
            m_file.Text("");
    }

    void TypeSpecificPart(const StoredShape& shape)
    {
        switch (shape.type) {
        case BlockType::Timer:
            m_file.Int(shape.mode).Int(1).Int(2).Float(1.5f).Float(2.5f).Int(1).Int(shape.mode == 6 ? 2 : 0);
            break;
        case BlockType::Counter:
            m_file.Int(shape.mode).Int(15).Int(40).Int(5).Float(0.5f).Int(1);
            break;
        case BlockType::AnalogCompare:
            m_file.Int(shape.mode).Float(4.5f).Int(0).Int(1);
            if (!m_layout.old && VersionOf(m_layout) > 3.0f)
                m_file.Float(1.25f).Float(2.25f);
            break;
        case BlockType::Ramp:
            if (m_layout.old) {
                m_file.Int(11).Int(12).Int(13).Int(14).Int(15).Float(2.5f).Int(16);
                break;
            }
            if (VersionOf(m_layout) > 3.5f)
                m_file.Int(shape.mode);
            m_file.Float(2.5f).Int(1).Int(0).Int(11).Int(12).Int(13).Int(16).Int(0).Int(15).Int(14);
            break;
        case BlockType::Pid:
            if (m_layout.old)
                m_file.Int(41).Int(42).Int(43).Int(44).Int(45).Int(46).Int(47);
            else
                m_file.Int(41).Int(43).Int(44).Int(0).Int(1).Int(45).Int(46).Int(0).Int(42);
            break;
        case BlockType::AddSubtract:
            if (m_layout.old)
                m_file.Int(21).Int(22).Int(23);
            else
                m_file.Int(1).Int(21).Int(22).Int(23).Int(0);
            break;
        default:
            break;
        }
    }

    void Wire(const StoredWire& wire)
    {
        m_file.Text(wire.target).Int(wire.targetPin).Text(wire.source).Int(wire.sourcePin);
        if (m_layout.old) {
            m_file.Int(wire.from.x).Int(wire.from.y).Int(wire.to.x).Int(wire.to.y);
            return;
        }
        const int middle = (wire.from.x + wire.to.x) / 2;
        for (const CPoint point : {wire.from, CPoint(middle, wire.from.y), CPoint(middle, wire.to.y), wire.to})
            m_file.Int(point.x).Int(point.y);
    }

    void Pin(const StoredPin& pin)
    {
        m_file.Int(pin.direction).Text(pin.owner).Text(pin.label).Text(pin.source).Int(pin.connected);
        m_file.Int(pin.number).Int(pin.x).Int(pin.y).Int(pin.linkCount).Int(pin.sourcePin);
        if (m_layout.early)
            m_file.Int(9);
    }

    // The rows after the diagram the layout's version holds.
    void Rest()
    {
        const float version = VersionOf(m_layout);
        if (m_layout.old) {
            if (version > 1.5f) {
                ProgramFileFixture::AppendNewTitleAndTableRows(m_file);
                m_file.bytes.resize(m_file.bytes.size() - 8);   // the old body ends before the table rows
            }
            return;
        }
        ProgramFileFixture::AppendNewTitleAndTableRows(m_file);
        if (version > 3.3f) {
            ProgramFileFixture::AppendNewTail(m_file);
            return;
        }
        FileBytes tail;
        ProgramFileFixture::AppendNewTail(tail);
        m_file.bytes += tail.bytes.substr(40 * 4);   // no device data
    }

    const Layout& m_layout;
    FileBytes m_file;
};

std::string Describe(const CPin& pin)
{
    return std::to_string(pin.m_nDirection) + " " + pin.m_strOwner.str() + " " + pin.m_strLabel.str() + " "
        + pin.m_strSource.str() + " " + std::to_string(pin.m_bConnected) + " " + std::to_string(pin.m_nNumber)
        + " " + std::to_string(pin.m_nX) + "," + std::to_string(pin.m_nY) + " " + std::to_string(pin.m_nLinkCount)
        + " " + std::to_string(pin.m_nSourcePin);
}

// The pin as it stands in memory once the current names are given.
std::string Describe(StoredPin pin, const std::string& stored, const std::string& current)
{
    CPin expected;
    expected.m_nDirection = pin.direction;
    expected.m_strOwner = (pin.owner == stored ? current : pin.owner).c_str();
    expected.m_strLabel = pin.label.c_str();
    expected.m_strSource = (pin.source == stored ? current : pin.source).c_str();
    expected.m_bConnected = pin.connected;
    expected.m_nNumber = pin.number;
    expected.m_nX = pin.x;
    expected.m_nY = pin.y;
    expected.m_nLinkCount = pin.linkCount;
    expected.m_nSourcePin = pin.sourcePin;
    return Describe(expected);
}

std::string Describe(const CWire& wire)
{
    std::string text = wire.m_strSource.str() + ":" + std::to_string(wire.m_nSourcePin) + "->"
        + wire.m_strTarget.str() + ":" + std::to_string(wire.m_nTargetPin);
    for (const CPoint& point : wire.m_points)
        text += " " + std::to_string(point.x) + "," + std::to_string(point.y);
    return text;
}

// The wire in memory: an old wire's two points each doubled, since every
// wire here runs forward; a current one's four as stored.
std::string Describe(const StoredWire& stored, const std::string& name, const std::string& current, bool old)
{
    CWire wire;
    wire.m_strSource = (stored.source == name ? current : stored.source).c_str();
    wire.m_strTarget = (stored.target == name ? current : stored.target).c_str();
    wire.m_nSourcePin = stored.sourcePin;
    wire.m_nTargetPin = stored.targetPin;
    wire.m_points.clear();
    const int middle = (stored.from.x + stored.to.x) / 2;
    if (old)
        wire.m_points = {stored.from, stored.from, stored.to, stored.to};
    else
        wire.m_points = {stored.from, CPoint(middle, stored.from.y), CPoint(middle, stored.to.y), stored.to};
    return Describe(wire);
}

// The offset of the first byte in which the two differ (npos when none).
size_t FirstDifference(const std::string& saved, const std::string& stored)
{
    const auto [at, in] = std::mismatch(saved.begin(), saved.end(), stored.begin(), stored.end());
    if (at == saved.end() && in == stored.end())
        return std::string::npos;
    return size_t(at - saved.begin());
}

}  // namespace

class OpenKeepsPointsTest : public ProgramFileFixture {
protected:
    // The block's file in the layout opened as the program opens a file.
    void ExpectOpensAsStored(const Layout& layout, const StoredShape& shape)
    {
        const std::string name = layout.old ? "B01" : "B001";
        const StoredProgram stored = ProgramOf(shape, name);
        const std::string bytes = FileWriter(layout).Write(shape, stored);
        const CString path = m_strDir + "/program.tbk";
        WriteBytes(path, bytes);

        Program program;
        ASSERT_TRUE(program.doc->OnOpenDocument(path));

        const CTamblePCView& view = *program.view;
        const CItemBase* block = view.m_Items.FindByName("B001");
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->m_nPinCount, shape.outputs + shape.inputs);
        ASSERT_EQ(view.m_Pins.m_nCount, int(stored.pins.size()));
        for (size_t i = 0; i < stored.pins.size(); ++i)
            EXPECT_EQ(Describe(view.m_Pins.m_pins[i]), Describe(stored.pins[i], name, "B001")) << "point " << i;
        ASSERT_EQ(view.m_Wires.m_nCount, int(stored.wires.size()));
        for (size_t i = 0; i < stored.wires.size(); ++i)
            EXPECT_EQ(Describe(view.m_Wires.m_wires[i]), Describe(stored.wires[i], name, "B001", layout.old))
                << "wire " << i;
        EXPECT_FALSE(program.doc->IsModified());
        if (std::string(layout.version) == "3.6") {
            EXPECT_EQ(FirstDifference(Save(program), bytes), std::string::npos);
        }
    }
};

TEST_F(OpenKeepsPointsTest, EveryLayoutOpensWithEveryPointAndWireAsStored)
{
    for (const Layout& layout : kLayouts) {
        for (const StoredShape& shape : kShapes) {
            SCOPED_TRACE(std::string(layout.version) + ", " + shape.what);
            ExpectOpensAsStored(layout, shape);
        }
    }
}
