// The listing as the page draws it: every element kind in every mode is
// listed, the listing pages are drawn at a printer's and at a screen's
// resolution, and each row is read back column by column. A row reads as
// its texts when its band on the page is, pixel for pixel, those texts drawn
// alone at their columns' places; and each text drawn alone keeps inside
// its column's rules.
#include "PrintFixture.h"

#include "view/printing/LadderPrintTools.h"

#include "rungstudio_print_ids.h"
#include "support/TestPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A column of the listing page in millimetres: where its text starts and
// the rules on either side.
struct Column {
    const char* name;
    double text;
    double left;
    double right;
};
const Column kKindColumn{"kind", 17, 15, 36};
const Column kElementColumn{"element", 40, 36, 50};
const Column kModeColumn{"mode", 52, 50, 115};
const Column kValuesColumn{"values", 120, 115, 195};
const double kRules[] = {15, 36, 50, 115, 195};
// The mode column shows at most this many characters of its text.
const int kModeColumnCharacters = 30;
const int kFirstPageRows = 46;  // row 0 of the first page holds the date line
const int kScreenDpi = 96;

// What one row of the listing shows: a group's first row on a page also
// names the kind.
struct Row {
    CString heading;
    CString element;
    CString mode;
    CString values;
};

CString Format(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// Pixels of a picture's surface, read after drawing has ended.
class Pixels {
public:
    explicit Pixels(const CImageDC& dc)
    {
        cairo_surface_t* surface = dc.GetSurface();
        cairo_surface_flush(surface);
        m_data = cairo_image_surface_get_data(surface);
        m_stride = cairo_image_surface_get_stride(surface);
    }
    const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(m_data + y * m_stride); }

private:
    const unsigned char* m_data;
    int m_stride;
};

// Pixels of x from left to right that differ between row ay of a and row by
// of b.
int Differing(const Pixels& a, int ay, const Pixels& b, int by, int left, int right)
{
    const uint32_t* one = a.Row(ay) + left;
    const uint32_t* two = b.Row(by) + left;
    const int count = right - left;
    if (count <= 0 || std::memcmp(one, two, size_t(count) * sizeof(uint32_t)) == 0)
        return 0;
    int differ = 0;
    for (int i = 0; i < count; ++i)
        differ += one[i] != two[i];
    return differ;
}

class ListingColumnsTest : public PrintFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PrintFixture::SetUp());
        m_view->m_bPrintParameters = 1;
        m_view->m_bPrintHmiScreens = 0;
        SetRange(0, 0);  // the listing pages alone
    }

    // The next coil row lists the element; its rows are expected in order.
    void Coil(char function, const char* letterAndDigits) { PutCoil(m_nextCoilRow++, function, letterAndDigits); }
    void Group(UINT heading) { m_heading = Text(heading); }
    void Group(const char* heading) { m_heading = heading; }
    void Expect(const CString& element, const CString& mode, const CString& values)
    {
        m_rows.push_back({m_heading, element, mode, values});
        m_heading = CString();
    }
    static CString Named(int mode, UINT name) { return Format("%d:", mode) + Text(name); }
    // A new program's records hold defaults; these start from zero.
    static void ClearRecord(BYTE* record, int size) { std::fill(record + 1, record + size, BYTE(0)); }

    // Every listed kind in every mode, with the rows each lists.
    void ListEveryKindInEveryMode()
    {
        const CString reset = Text(IDS_LISTING_RESET_IN);
        Group(IDS_LISTING_HEADING_TIMER);
        const UINT timerModes[] = {IDS_LISTING_NO_MODE, 61460, 61461, 61462, 61463, 61464, 61465, 61466};
        for (int mode = 0; mode < 8; ++mode) {
            // Preset 12.34 s, reset by I03.
            SetRecord(m_view->m_TimerTable, mode + 1, {mode << 4 | 1, 0x12, 0x34, 'I', 0x03, 0x00});
            Coil(' ', Format("T%.2X", mode + 1));
            const bool resets = mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7;
            Expect(Format("T%.2X", mode + 1), Named(mode, timerModes[mode]),
                   resets ? "12.34 sec " + reset + "I03" : "12.34 sec");
        }
        // The mode-7 timer T08 runs with T09, which lists from its own record.
        SetRecord(m_view->m_TimerTable, 9, {0x14, 0x00, 0x05, 'L', 0, 0});
        Expect("T09", Named(1, 61460), "0005 min");

        Group(IDS_LISTING_HEADING_COUNTER);
        const CString direction = Text(IDS_LISTING_DIRECTION);
        for (int mode = 0; mode < 8; ++mode) {
            // Preset 3, counting up (Low), reset by I03; high-speed input I01.
            SetRecord(m_view->m_CounterTable, mode + 1, {mode << 4 | 1, 0x00, 0x00, 'L', 0x00, 'I', 0x03, 0x03});
            Coil(' ', Format("C%.2X", mode + 1));
            const CString values = mode < 7 ? "000003 " + direction + "Low," + reset + "I03"
                                             : "000003 " + reset + "I03," + Text(IDS_LISTING_INPUT) + "I01";
            Expect(Format("C%.2X", mode + 1), Named(mode, mode == 0 ? IDS_LISTING_NO_MODE : 61467 + mode), values);
        }
        SetRecord(m_view->m_CounterTable, 9, {0x82, 0x00, 0x10, 0x00, 0x20, 0, 0, 0x12, 0x34});
        Coil(' ', "C09");
        Expect("C09", Named(8, 61475), "12.34 001000 002000,I:I02");

        Group(IDS_LISTING_HEADING_COMPARE);
        const UINT compareModes[] = {61493, 61494, 61495, 61496, 61497, 61498, 61685, 61686};
        for (int mode = 0; mode < 8; ++mode) {
            // Reference 00.05 V; Ax is A01, Ay DR02.
            SetRecord(m_view->m_CompareTable, mode + 1, {mode << 4, 0x00, 0x05, 0x01, 0x02, 0xA3, 0xA8, 0x00});
            Coil(' ', Format("G%.2X", mode + 1));
            const CString values = mode == 0 ? " " : mode <= 3 ? "00.05V Ax: A01 Ay:DR02" : "00.05V Ax: A01 Ay:";
            Expect(Format("G%.2X", mode + 1), Named(mode, compareModes[mode]), values);
        }

        Group(IDS_LISTING_HEADING_CLOCK);
        const CString monday = Text(61487), friday = Text(61491);
        const CString week = monday + "-" + friday + " 08:30 17:45";
        const CString clockValues[] = {" ", week, week, "01-05 08.30 17.45", friday + " 08:30:45"};
        for (int mode = 0; mode < 5; ++mode) {
            SetRecord(m_view->m_RtcTable, mode + 1, {mode << 4, 0x01, 0x05, 0x08, 0x30, 0x17, 0x45});
            Coil(' ', Format("R%.2X", mode + 1));
            Expect(Format("R%.2X", mode + 1), Named(mode, mode == 0 ? IDS_LISTING_NO_MODE : 61479 + mode),
                   clockValues[mode]);
        }

        Group(IDS_LISTING_HEADING_HMI);
        const UINT hmiModes[] = {61493, 61499, 61500, 61657, 61658, 61509, 61510};
        for (int mode = 0; mode < 7; ++mode) {
            SetRecord(m_view->m_HmiTable, mode + 1, {mode << 4});
            Coil(' ', Format("H%.2X", mode + 1));
            Expect(Format("H%.2X", mode + 1), Named(mode, hmiModes[mode]), " ");
        }

        // Add/subtract sets M05; V1 is 12345.
        const CString flag = Text(IDS_LISTING_FLAG);
        Group("AS");
        SetRecord(m_view->m_AddSubTable, 1, {0x01, 0x23, 0x45, 0, 0, 0, 0, 0, 0, 1, 0x05});
        Coil('A', "S01");
        Expect("AS01", flag + "M05", "V1:12345 V2:00000 V3:00000 ");
        Group("MD");
        SetRecord(m_view->m_MulDivTable, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Coil(' ', "D01");
        Expect("MD01", flag + "Nop", "V1:00000 V2:00000 V3:00000 ");

        Group("Shift");
        SetRecord(m_view->m_ShiftRecord, 1, {8, 'q', 0x02, 'I', 0x04});
        Coil(' ', "S01");
        Expect("S01", Text(IDS_LISTING_SHIFT_BITS) + "8",
               Text(IDS_LISTING_SHIFT_PULSE) + "I04 " + Text(IDS_LISTING_SHIFT_OUTPUT) + "q02");

        Group("PID");
        ClearRecord(m_view->m_PidTable.Record(1), 30);
        Coil('P', "I01");
        Expect("PI01", "SV:00000 PV:00000 Ts:00000", "Kp:00000 Ti:00000 Td:00000");

        Group("MX");
        SetRecord(m_view->m_MuxTable, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'I', 0x01, 'L', 0x00});
        Coil(' ', "X01");
        Expect("MX01", "S1:I01 S2:Low", "V0:00000 V1:00000 V2:00000 V3:00000 ");

        Group("AR");
        const CString level = Text(IDS_LISTING_RAMP_LEVEL);
        auto labelled = [](UINT id) { return Text(id) + ":00000"; };
        for (int mode = 1; mode <= 2; ++mode) {
            BYTE* record = m_view->m_RampTable.Record(mode);
            ClearRecord(record, 30);
            record[1] = BYTE(mode << 4);
            record[23] = 'I';
            record[24] = 0x05;
            record[25] = 'L';
            Coil('A', Format("R%.2X", mode));
        }
        Expect("AR01", Named(1, IDS_LISTING_RAMP_MODE_1), flag + "Nop Sel:I05 St:Low");
        Expect("AR01", level + "1:00000 " + level + "2:00000",
               labelled(IDS_LISTING_RAMP_MAXIMUM) + " " + labelled(IDS_LISTING_RAMP_START));
        Expect("AR01", " ",
               labelled(IDS_LISTING_RAMP_RATE) + " " + labelled(IDS_LISTING_RAMP_SCALE) + " " +
                   labelled(IDS_LISTING_RAMP_OFFSET));
        Expect("AR02", Named(2, IDS_LISTING_RAMP_MODE_2), flag + "Nop Sel1:I05 Sel2:Low");
        Expect("AR02", level + "0:00000 " + level + "1:00000", level + "2:00000 " + level + "3:00000");
        Expect("AR02", " ", labelled(IDS_LISTING_RAMP_MAXIMUM) + " " + labelled(IDS_LISTING_RAMP_TIME));

        Group("DR");
        SetRecord(m_view->m_DataRegTable, 1, {0x00, 0x00, 0x07});
        Coil('D', "R01");
        Expect("DR01", " ", "00007");

        Group("MU");
        const CString station = Text(IDS_LISTING_MU_STATION), address = Text(IDS_LISTING_MU_ADDRESS);
        for (int function = 1; function <= 5; ++function) {
            // Station 03, address 12 (0C), data DR01.
            SetRecord(m_view->m_ModbusTable, function, {function << 4, 0x80, 0x01, 0, 0, 3, 0, 0, 0x12});
            Coil('M', Format("U%.2X", function));
            Expect(Format("MU%.2X", function), Named(function, IDS_LISTING_MU_FUNCTION_1 + UINT(function) - 1),
                   station + "03 " + address + "0C " + Text(IDS_LISTING_MU_REGISTER) + "DR01");
        }
        // The widest: station F0, address 7F, constant FFFF.
        SetRecord(m_view->m_ModbusTable, 6, {0x60, 0x06, 0x55, 0x35, 0, 0xF0, 0, 0x01, 0x27});
        Coil('M', "U06");
        Expect("MU06", Named(6, IDS_LISTING_MU_FUNCTION_6),
               station + "F0 " + address + "7F " + Text(IDS_LISTING_MU_CONSTANT) + "FFFF");
    }

    // Where listing line i lies: its page and row.
    static int PageOf(int i) { return i < kFirstPageRows ? 1 : 2 + (i - kFirstPageRows) / 47; }
    static int RowOf(int i) { return i < kFirstPageRows ? i + 1 : (i - kFirstPageRows) % 47; }

    // The row's band on the page: from the top of its texts to just above
    // the rule that may close its group 4 mm below, or the table's bottom
    // rule below the last row.
    static void RowBand(const LadderPageUnits& u, int row, int& top, int& bottom)
    {
        const int listingTop = u.ContentTop() - int(3 * u.UnitsPerMmX());
        top = int(listingTop + (5.0 * row + 27) * u.UnitsPerMmY());
        const int tableBottom = int(listingTop + 260 * u.UnitsPerMmY()) - u.Fine(5);
        bottom = std::min(top + int(3.5 * u.UnitsPerMmY()), tableBottom);
    }

    // The row's texts drawn alone where the page draws them, over the
    // listing's vertical rules, on a strip as wide as the page.
    static std::unique_ptr<CImageDC> Expected(int dpi, const LadderPageUnits& u, LadderPrintTools& tools,
                                              int height, const std::vector<std::pair<Column, CString>>& texts)
    {
        auto strip = PagePicture(dpi, A4Pixels(210, dpi), height);
        strip->SelectObject(&tools.thin);
        for (double x : kRules) {
            strip->MoveTo(u.X(x), -height);
            strip->LineTo(u.X(x), 2 * height);
        }
        strip->SelectObject(&tools.small);
        strip->SetBkMode(TRANSPARENT);
        strip->SetTextColor(RGB(0, 0, 0));
        for (const auto& [column, text] : texts)
            strip->TextOut(u.X(column.text), 0, text);
        return strip;
    }

    // Each text drawn alone keeps inside its column's rules: it leaves no
    // ink on either rule or beyond.
    static void ExpectInsideColumns(int dpi, const LadderPageUnits& u, LadderPrintTools& tools, int height,
                                    const std::vector<std::pair<Column, CString>>& texts)
    {
        const int width = A4Pixels(210, dpi);
        auto strip = PagePicture(dpi, width, height);
        auto blank = PagePicture(dpi, width, 1);
        strip->SelectObject(&tools.small);
        strip->SetBkMode(TRANSPARENT);
        for (const auto& [column, text] : texts) {
            strip->FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
            strip->TextOut(u.X(column.text), 0, text);
            const Pixels inked(*strip), white(*blank);
            int outside = 0;
            for (int y = 0; y < height; ++y)
                outside += Differing(inked, y, white, 0, 0, u.X(column.left) + 1) +
                           Differing(inked, y, white, 0, u.X(column.right), width);
            EXPECT_EQ(outside, 0) << "\"" << text.c_str() << "\" runs out of the " << column.name << " column";
        }
    }

    // Reads the row back: the page's band, column by column, against its
    // expected texts drawn alone.
    void ExpectRowReads(CImageDC& page, int dpi, int row, const Row& expected)
    {
        const LadderPageUnits u = Units(page);
        int top = 0, bottom = 0;
        RowBand(u, row, top, bottom);
        const std::vector<std::pair<Column, CString>> texts = {
            {kKindColumn, expected.heading},
            {kElementColumn, expected.element},
            {kModeColumn, expected.mode.Left(kModeColumnCharacters)},
            {kValuesColumn, expected.values}};
        LadderPrintTools tools(u);
        ExpectInsideColumns(dpi, u, tools, int(5 * u.UnitsPerMmY()), texts);
        auto strip = Expected(dpi, u, tools, bottom - top, texts);
        const Pixels drawn(page), wanted(*strip);
        const struct {
            const char* name;
            int left, right;
        } regions[] = {{"left margin", 0, u.X(15)},
                       {kKindColumn.name, u.X(15), u.X(36)},
                       {kElementColumn.name, u.X(36), u.X(50)},
                       {kModeColumn.name, u.X(50), u.X(115)},
                       {kValuesColumn.name, u.X(115), u.X(195)},
                       {"right margin", u.X(195), page.GetWidth()}};
        for (const auto& region : regions) {
            int differ = 0;
            for (int y = 0; y < bottom - top; ++y)
                differ += Differing(drawn, top + y, wanted, y, region.left, region.right);
            EXPECT_EQ(differ, 0) << "row " << row << " " << expected.element.c_str() << ": the " << region.name
                                 << " column does not read \"" << expected.element.c_str() << "|"
                                 << expected.mode.Left(kModeColumnCharacters).c_str() << "|"
                                 << expected.values.c_str() << "\"";
        }
    }

    int m_nextCoilRow = 0;
    CString m_heading;
    std::vector<Row> m_rows;
};

TEST_F(ListingColumnsTest, EveryElementKindInEveryModeReadsBackInItsColumns)
{
    ListEveryKindInEveryMode();
    const int pages = (int(m_rows.size()) + 44) / 45;
    ASSERT_EQ(PreparedPages(), pages);
    for (int dpi : {kPrinterDpi, kScreenDpi}) {
        SCOPED_TRACE(dpi);
        for (int page = 1; page <= pages; ++page) {
            auto picture = DrawPage(page, dpi);
            for (int i = 0; i < int(m_rows.size()); ++i) {
                if (PageOf(i) != page)
                    continue;
                Row row = m_rows[size_t(i)];
                // A group carried over to this page names its kind again.
                if (RowOf(i) == 0 && row.heading.IsEmpty())
                    for (int k = i; k >= 0 && row.heading.IsEmpty(); --k)
                        row.heading = m_rows[size_t(k)].heading;
                ExpectRowReads(*picture, dpi, RowOf(i), row);
            }
            // The pages as the preview shows them, for a person to look at.
            if (dpi == kScreenDpi)
                SaveTestPicture(*picture, ("ladder-print-listing-columns-" + std::to_string(page) + ".png").c_str());
        }
    }
}

} // namespace
