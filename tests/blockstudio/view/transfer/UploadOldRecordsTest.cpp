// Blocks and their connection points from the replies of the older upload.
#include "UploadReplyFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "protocol/RelayFrame.h"
#include "view/CTamblePCView.h"
#include "view/upload/CUploadOldRecords.h"

#include <map>
#include <string>
#include <vector>

namespace {

// A point as the test looks at it: label, direction and source.
struct Point {
    std::string label;
    int direction;
    std::string source;
    bool operator==(const Point& other) const
    {
        return label == other.label && direction == other.direction && source == other.source;
    }
};

// GoogleTest finds this operator by argument-dependent lookup and prints points with it when a
// comparison of vectors fails, so it has to stay in the namespace of Point.
std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << "{" << p.label << "," << p.direction << ",\"" << p.source << "\"}";
}

class UploadOldRecords : public UploadReplyFixture {
protected:
    // A reply of blanks with the texts at their byte positions.
    static std::string Reply(const std::map<int, std::string>& fields) { return FilledReply(fields, ' '); }

    // The block of the reply placed in the view with its points; the
    // points' labels, directions and sources in their order.
    std::vector<Point> Decode(const std::string& reply, char coilFamily = 0)
    {
        bool dataError = false;
        CUploadOldRecords records(*m_view);
        // Any family letter other than 0 selects the coil decoder. The data error flag of the
        // block decoder is dropped here, and a reply that gives no block shows up as an empty list
        // of points.
        std::unique_ptr<CItemBase> block = coilFamily ? records.DecodeCoil(Bytes(reply), coilFamily)
                                                      : records.DecodeBlock(Bytes(reply), dataError);
        if (!block)
            return {};
        // Blocks of earlier calls stay in the view, so only the points from this count onward
        // belong to the new block. That lets one test decode several replies in a row.
        const int before = m_view->m_Pins.m_nCount;
        // The view's list takes over the raw pointer, and m_block only looks at it. The list's
        // count is a separate field and has to be raised together with the vector.
        m_block = block.release();
        m_view->m_Items.m_items.push_back(m_block);
        ++m_view->m_Items.m_nCount;
        // AddPinsFromOldRecord receives nothing but the reply, so the block must be pending in the
        // view before the call. It is reset afterwards so that the listed block does not stay
        // pending.
        m_view->m_pPendingItem = m_block;
        m_view->m_Upload.AddPinsFromOldRecord(Bytes(reply));
        m_view->m_pPendingItem = nullptr;
        std::vector<Point> points;
        for (int i = before; i < m_view->m_Pins.m_nCount; ++i) {
            const CPin& pin = m_view->m_Pins.m_pins[size_t(i)];
            points.push_back({ pin.m_strLabel.str(), pin.m_nDirection, pin.m_strSource.str() });
        }
        return points;
    }

    // The block decoded last, not owned here. A reply that gives no block leaves the previous
    // pointer in place.
    CItemBase* m_block = nullptr;
};

TEST_F(UploadOldRecords, PointsAndSourcesOfEachKind)
{
    // Direction 1 is an output and 0 an input, so the label "1" can appear twice in one block.
    // Sources are three characters wide: "HHHI02" at 12 gives HHH, the constant High001, for input
    // 1 and I02 at 15 for input 2. In the fast counter row the text at 18 feeds input 1 with the
    // prefix HS-, while the one at 15 feeds input 2. Preset digits, as in "000010" at 24, must not
    // turn into a source.
    const struct {
        const char* what;
        std::map<int, std::string> fields;
        std::vector<Point> points;
    } cases[] = {
        { "gate without sources", { { 7, "B01" }, { 10, "01" } },
          { { "0", 1, "" }, { "1", 0, "" }, { "2", 0, "" }, { "3", 0, "" } } },
        { "gate with a constant and an input", { { 7, "B02" }, { 10, "07" }, { 12, "HHHI02" } },
          { { "0", 1, "" }, { "1", 0, "High001" }, { "2", 0, "I02" } } },
        { "timer with an analog preset", { { 7, "B03" }, { 10, "1T1" }, { 14, "1" }, { 17, "I01" }, { 23, "3A01" } },
          { { "0", 1, "" }, { "1", 1, "" }, { "1", 0, "I01" }, { "2", 0, "A01" } } },
        { "fast counter", { { 7, "B04" }, { 10, "1C7" }, { 14, "2" }, { 15, "M01" }, { 18, "I01" }, { 21, "123" } },
          { { "0", 1, "" }, { "1", 1, "" }, { "1", 0, "HS-I01" }, { "2", 0, "M01" }, { "3", 0, "" }, { "4", 0, "" } } },
        { "counter preset digits", { { 7, "B05" }, { 10, "1C1" }, { 14, "3" }, { 15, "I03" }, { 24, "000010" } },
          { { "0", 1, "" }, { "1", 1, "" }, { "1", 0, "I03" }, { "2", 0, "" }, { "3", 0, "" }, { "4", 0, "" } } },
        { "output", { { 7, "Q01" }, { 10, "B01" } }, { { "0", 1, "" }, { "1", 0, "B01" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The map is ordered by position, so its first entry is the name at 7 and the name's first
        // letter picks the decoder. A new row needs its name as its lowest field.
        const char family = c.fields.begin()->second[0] == 'Q' ? 'Q' : 0;
        EXPECT_EQ(Decode(Reply(c.fields), family), c.points);
    }
}

TEST_F(UploadOldRecords, TimerWithAnAnalogPresetKeepsItsDefault)
{
    // The text at 23 is a digit followed by either an operand name or four preset digits. In
    // "3A01" the name A01 leaves no number to read, so the preset must equal that of a newly
    // constructed timer. The mode digit '1' at 12 decodes to mode 0.
    Decode(Reply({ { 7, "B03" }, { 10, "1T1" }, { 14, "4" }, { 23, "3A01" } }));
    const auto& timer = dynamic_cast<const CTimer&>(*m_block);
    EXPECT_EQ(timer.m_nNumber, 4);
    EXPECT_EQ(timer.m_nMode, 0);
    EXPECT_FLOAT_EQ(timer.m_fPreset1, CTimer().m_fPreset1);

    // After the leading '1' the digits 0123 count hundredths, which gives 1.23.
    Decode(Reply({ { 7, "B04" }, { 10, "1T1" }, { 14, "5" }, { 23, "10123" } }));
    EXPECT_FLOAT_EQ(dynamic_cast<const CTimer&>(*m_block).m_fPreset1, 1.23f);
}

// The third byte of a value field, which the older download leaves out,
// comes back as a '0'.
TEST_F(UploadOldRecords, ValueFieldRowIsShiftedRight)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and the '5'
    // would become part of it. The row fills the 12 bytes from 14 to 25, and the next row starts
    // at 26.
    std::string row = "\xF1" "5ABCDEFGHIJ";
    Decode(Reply({ { 7, "H01" }, { 10, "B01" }, { 13, "1" }, { 14, row }, { 26, "PLAIN TEXT 1" } }), 'H');
    const auto& screen = dynamic_cast<const CHMI&>(*m_block);
    // Twelve bytes received become a row of 16: the first two bytes, the inserted '0', the other
    // ten and three blanks. The plain row below lacks the leading F1 byte and is only padded with
    // four blanks.
    EXPECT_EQ(std::string(screen.m_chText, 16), "\xF1" "50ABCDEFGHIJ   ");
    EXPECT_EQ(std::string(screen.m_chText + 16, 16), "PLAIN TEXT 1    ");
}

TEST_F(UploadOldRecords, UnknownLogicKindIsADataErrorAndOtherKindsAreSkipped)
{
    CUploadOldRecords records(*m_view);
    bool dataError = false;
    // A kind starting with '0' is a logic kind, and an unknown one sets the flag. The same
    // variable goes into the following calls still true, so their checks also prove that the
    // decoder clears it. The kind "00" gives neither a block nor an error.
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 10, "0B" } })), dataError), nullptr);
    EXPECT_TRUE(dataError);
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 10, "1X" } })), dataError), nullptr);
    EXPECT_FALSE(dataError);
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 10, "2S" } })), dataError), nullptr);
    EXPECT_FALSE(dataError);
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 10, "00" } })), dataError), nullptr);
    EXPECT_FALSE(dataError);
}

// In an emptied diagram the first block's points are numbered from 1; the
// next block's go on after the largest.
TEST_F(UploadOldRecords, PointNumbersGoOnAfterTheLargest)
{
    // Kind "09" gives two points for each block, so two blocks account for the numbers 1 to 4.
    Decode(Reply({ { 7, "B01" }, { 10, "09" } }));
    Decode(Reply({ { 7, "B02" }, { 10, "09" } }));
    std::vector<int> numbers;
    for (const CPin& pin : m_view->m_Pins.m_pins)
        numbers.push_back(pin.m_nNumber);
    EXPECT_EQ(numbers, std::vector<int>({ 1, 2, 3, 4 }));
}

} // namespace
