// Pin hit boxes, finding the pin under the mouse, pin numbering and copies of
// the pin list.
#include "WireTestSupport.h"

#include <string>

// Checks the box of one pin, then the lookups and copying of a CPinList that each list test builds
// for itself with MakePin and AddPin. The box is half open around the pin's position: at (100,
// 100) it takes 96 to 103 on both axes and refuses 95 and 104. Lookup by position gives a pin
// number or -1, lookup by number a pointer or null. Among several matches the first takes the
// first that is no split point, the second the last.
TEST(Pin, HitBoxIsEightByEightWithoutItsRightAndBottomEdges)
{
    const CPin pin = MakePin(1, 100, 100, kOutput);
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {100, 100, true}, {96, 96, true},   {103, 103, true}, {96, 103, true},
        {104, 100, false}, {100, 104, false}, {95, 100, false}, {100, 95, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bool(pin.HitTest(c.x, c.y)), c.hit) << c.x << ", " << c.y;
}

TEST(PinList, FindItemPinAtTakesTheFirstPinThatIsNoSplitPoint)
{
    CPinList pins;
    // Pins 7, 3 and 4 all cover (300, 300), since pin 4 at (302, 301) reaches from 298 to 305
    // across. The owner text marks the split points, not the direction: 7 is an output, 8 and 9
    // are inputs.
    AddPin(pins, MakePin(7, 300, 300, kOutput, "1001", "0"));  // split point first
    AddPin(pins, MakePin(3, 300, 300, kInput, "B001", "1"));
    AddPin(pins, MakePin(4, 302, 301, kInput, "B002", "1"));
    AddPin(pins, MakePin(8, 500, 500, kInput, "201", "1"));    // split point alone
    AddPin(pins, MakePin(9, 500, 500, kInput, "9002", "1"));   // split point alone

    EXPECT_EQ(pins.FindItemPinAt(300, 300), 3);  // earlier of two, after the split point
    EXPECT_EQ(pins.FindItemPinAt(500, 500), -1);
    EXPECT_EQ(pins.FindItemPinAt(0, 0), -1);
}

TEST(PinList, OwnersThatAreNoSplitPointsAreFound)
{
    // A digit alone does not make a split point: "0123" is found, while "1001" above is passed
    // over.
    for (const char* owner : {"", "0123", "B001", "I001", "High001"}) {
        CPinList pins;
        AddPin(pins, MakePin(5, 40, 40, kInput, owner));
        EXPECT_EQ(pins.FindItemPinAt(40, 40), 5) << "owner \"" << owner << "\"";
    }
}

TEST(PinList, WalksOnlyTheCountedPins)
{
    CPinList pins;
    AddPin(pins, MakePin(2, 10, 10, kOutput));
    // Pushed straight into the vector, so m_nCount stays behind its size and all three walks must
    // stop before pin 50.
    pins.m_pins.push_back(MakePin(50, 20, 20, kOutput));   // not counted
    EXPECT_EQ(pins.FindItemPinAt(20, 20), -1);
    EXPECT_EQ(pins.GetMaxPinNumber(), 2);
    EXPECT_EQ(pins.FindPin(50), nullptr);
}

TEST(PinList, GetMaxPinNumber)
{
    CPinList pins;
    EXPECT_EQ(pins.GetMaxPinNumber(), 0);
    AddPin(pins, MakePin(-5, 0, 0, kInput));
    EXPECT_EQ(pins.GetMaxPinNumber(), 0);   // negative numbers never raise it
    for (const int number : {3, 9, 4})
        AddPin(pins, MakePin(number, 0, 0, kInput));
    EXPECT_EQ(pins.GetMaxPinNumber(), 9);
}

TEST(PinList, FindPinTakesTheLastPinWithTheNumber)
{
    CPinList pins;
    AddPin(pins, MakePin(6, 1, 1, kOutput));
    AddPin(pins, MakePin(6, 2, 2, kOutput));
    ASSERT_NE(pins.FindPin(6), nullptr);
    EXPECT_EQ(pins.FindPin(6)->m_nX, 2);
}

TEST(PinList, CopyKeepsEveryPinInOrderAndTheCount)
{
    CPinList pins;
    // The remainders differ in period from field to field, so a field that is dropped or swapped
    // in copying shows up at some index.
    for (int i = 0; i < 70; ++i) {
        CPin pin = MakePin(i + 1, i * 10, i * 20, i % 2, ("B" + std::to_string(i)).c_str(),
                           std::to_string(i % 4).c_str());
        pin.m_bConnected = i % 3 == 0;
        pin.m_nValue = i;
        pin.m_nPrevValue = i + 1;
        pin.m_strSource = "I001";
        pin.m_nExtra = -i;
        pin.m_nLinkCount = i % 5;
        pin.m_nSourcePin = 100 + i;
        AddPin(pins, pin);
    }
    const CPinList copy(pins);
    pins.m_pins[0].m_nX = -1;   // the copy is its own
    ASSERT_EQ(copy.m_nCount, 70);
    ASSERT_EQ(copy.m_pins.size(), 70u);
    EXPECT_EQ(copy.m_pins[0].m_nX, 0);
    // Starts at 1 because pin 0 of the original was changed after the copy.
    for (int i = 1; i < 70; ++i) {
        const CPin& a = copy.m_pins[i];
        const CPin& b = pins.m_pins[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.m_nNumber, i + 1);
        EXPECT_EQ(a.m_nX, b.m_nX);
        EXPECT_EQ(a.m_nY, b.m_nY);
        EXPECT_EQ(a.m_nDirection, b.m_nDirection);
        EXPECT_EQ(a.m_strOwner, b.m_strOwner);
        EXPECT_EQ(a.m_bConnected, b.m_bConnected);
        EXPECT_EQ(a.m_nValue, b.m_nValue);
        EXPECT_EQ(a.m_nPrevValue, b.m_nPrevValue);
        EXPECT_EQ(a.m_strSource, b.m_strSource);
        EXPECT_EQ(a.m_nExtra, b.m_nExtra);
        EXPECT_EQ(a.m_nLinkCount, b.m_nLinkCount);
        EXPECT_EQ(a.m_strLabel, b.m_strLabel);
        EXPECT_EQ(a.m_nSourcePin, b.m_nSourcePin);
    }
}
