/*
 * Checks the edge cases of CString, such as positions outside the text and direct buffer access,
 * and the border rules of CRect.
 */
#include "core/CString.h"
#include "core/CRect.h"

#include <gtest/gtest.h>

TEST(CString, SlicesStayInsideTheText)
{
    const CString s("ABCDEF");
    EXPECT_EQ(s.Mid(2, 3), "CDE");
    EXPECT_EQ(s.Mid(4, 10), "EF");
    EXPECT_EQ(s.Mid(9), "");
    // A negative start moves to 0 without shortening the count, so this gives "AB" and not "A".
    EXPECT_EQ(s.Mid(-1, 2), "AB");
    EXPECT_EQ(s.Left(10), "ABCDEF");
    EXPECT_EQ(s.Right(2), "EF");
    EXPECT_EQ(s.Right(-3), "");
    // Index 6 equals the length and gives the terminating zero.
    EXPECT_EQ(s.GetAt(6), '\0');
}

TEST(CString, FindAndEdit)
{
    CString s("B07/2");
    EXPECT_EQ(s.Find('/'), 3);
    EXPECT_EQ(s.Find("07"), 1);
    EXPECT_EQ(s.Find('/', 10), -1);
    EXPECT_EQ(s.ReverseFind('0'), 1);
    s.Insert(1, '0');
    EXPECT_EQ(s, "B007/2");
    s.Delete(4, 2);
    EXPECT_EQ(s, "B007");
    EXPECT_EQ(s.Replace("0", "x"), 2);
    EXPECT_EQ(s, "Bxx7");
}

TEST(CString, FormatAndCase)
{
    CString s;
    s.Format("%s%.2X", "I", 10);
    EXPECT_EQ(s, "I0A");
    s.MakeLower();
    EXPECT_EQ(s, "i0a");
    EXPECT_EQ(s.CompareNoCase("I0A"), 0);
    CString long_text;
    long_text.Format("%0300d", 7);
    EXPECT_EQ(long_text.GetLength(), 300);
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(8);
    p[0] = 'h';
    p[1] = 'i';
    p[2] = '\0';
    // Without a length, ReleaseBuffer measures up to the zero byte written above: 2, not the 8
    // asked for.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(s.GetLength(), 2);
}

TEST(CRect, EdgesAndOverlap)
{
    const CRect r(10, 10, 20, 20);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 10)));
    EXPECT_FALSE(r.PtInRect(CPoint(20, 15)));
    EXPECT_FALSE(r.PtInRect(CPoint(15, 20)));
    CRect overlap;
    EXPECT_TRUE(overlap.IntersectRect(r, CRect(15, 15, 30, 30)));
    EXPECT_EQ(overlap, CRect(15, 15, 20, 20));
    // The two share just the line x = 20, and the right edge lies outside a rectangle, so nothing
    // overlaps.
    EXPECT_FALSE(overlap.IntersectRect(r, CRect(20, 10, 30, 20)));
}
