// The block symbols of the built resource library: every bitmap id the
// blocks draw is there, at its size, and a block that is on looks clearly
// different while simulating and while monitoring. Also writes contact
// sheets of all symbols for a person to look at.
#include "blocks/CDib.h"
#include "DibTestSupport.h"

#include "core/CFile.h"
#include "core/CResourceLibrary.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"


using namespace dibtest;

namespace {

// One row for each symbol, with the bitmap ids of its three states. The block text is only a
// caption for the sheets and for failure messages; nothing is looked up by it.
struct Symbol {
    const char* block;
    int height;  // pixels; every symbol is 48 wide
    UINT normal, simulation, monitoring;  // 0: one picture for every state
};

// The size, colour and contact sheet tests all run over this table, so a new row is covered by
// each of them at once.
const Symbol kSymbols[] = {
    {"I", 48, 205, 534, 601},
    {"Q", 48, 207, 210, 618},
    {"X", 48, 219, 552, 628},
    {"Y", 48, 221, 222, 629},
    {"M", 48, 212, 214, 612},
    {"N", 48, 743, 745, 744},
    {"HMI", 48, 225, 532, 610},
    {"shift", 48, 781, 782, 783},
    {"link", 48, 577, 535, 611},
    {"high", 48, 630, 631, 632},
    {"low", 48, 633, 0, 0},
    {"pulse", 48, 195, 544, 620},
    {"RS", 48, 597, 598, 621},
    {"rising", 48, 198, 531, 609},
    {"falling", 48, 199, 530, 608},
    {"AND", 48, 231, 526, 604},
    {"AND edge", 48, 188, 527, 605},
    {"NAND", 48, 189, 537, 614},
    {"NAND edge", 48, 190, 538, 613},
    {"OR", 48, 191, 541, 617},
    {"NOR", 48, 192, 539, 615},
    {"XOR", 48, 193, 553, 627},
    {"NOT", 48, 194, 540, 616},
    {"Z", 48, 227, 251, 252},
    {"BL", 48, 937, 939, 938},
    {"timer 0 4 7", 48, 200, 550, 625},
    {"timer 6", 48, 950, 951, 952},
    {"timer", 48, 234, 551, 626},
    {"counter 7", 48, 515, 529, 607},
    {"counter", 48, 201, 528, 606},
    {"clock", 48, 202, 546, 622},
    {"compare 3 4 6 7", 48, 245, 525, 603},
    {"compare", 48, 203, 523, 602},
    {"PWM 1", 48, 230, 543, 619},
    {"PWM", 48, 3037, 3039, 3038},
    {"Ai", 48, 206, 0, 0},
    {"HS-I", 48, 517, 0, 0},
    {"V", 48, 3007, 0, 0},
    {"AT", 48, 3012, 3036, 3035},
    {"AQ", 48, 3010, 3034, 3033},
    {"AS", 48, 882, 3022, 3021},
    {"MD", 48, 888, 3024, 3023},
    {"PID", 96, 3008, 3028, 3027},
    {"AR 1", 96, 3009, 3030, 3029},
    {"AR 2", 96, 3040, 3042, 3041},
    {"DR", 48, 3011, 3032, 3031},
    {"MX", 96, 908, 3026, 3025},
    {"MU", 48, 934, 936, 935},
    {"split 0", 24, 574, 548, 623},
    {"split 1", 24, 575, 549, 624},
};

std::vector<UINT> StateIds(const Symbol& symbol)
{
    // A zero simulation id alone marks a symbol with a single picture, and the monitoring id is
    // then not looked at. A row must therefore have both or neither: "low" gives just 633, "I"
    // gives 205, 534 and 601.
    if (symbol.simulation == 0)
        return {symbol.normal};
    return {symbol.normal, symbol.simulation, symbol.monitoring};
}

class SymbolLibraryTest : public DibFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it empties the message record and installs the handler, so a
        // message shown from here on is recorded.
        DibFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a library
        // that did not load.
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc")) << "the resource library is built by the FBDsrc target";
    }

    // Draws the symbol with AND at (x, y), stretched by `zoom` as the blocks do.
    bool DrawSymbol(CDC& dc, UINT id, int x, int y, double zoom)
    {
        const std::vector<BYTE>* resource = m_library.FindBitmap(id);
        // A missing id and a refused bitmap both end here, before the header is read below.
        if (!resource || !m_dib.AttachMemory(resource->data(), resource->size()))
            return false;
        m_dib.m_nDestX = x;
        m_dib.m_nDestY = y;
        m_dib.m_nDestWidth = int(48 * zoom);
        // The height in a bitmap header is negative when its rows run from the top down, hence the
        // absolute value. A split point of 24 rows becomes 48 high at zoom 2, a PID block 192.
        m_dib.m_nDestHeight = int(std::abs(m_dib.m_lpHeader->biHeight) * zoom);
        m_dib.m_nSrcX = m_dib.m_nSrcY = 0;
        m_dib.m_nSrcWidth = 48;
        m_dib.m_nSrcHeight = std::abs(m_dib.m_lpHeader->biHeight);
        return m_dib.Draw(&dc);
    }

    struct Colours {
        int red = 0, green = 0, grey = 0;
    };
    // Draws the symbol unscaled and sorts its pixels into three counts. If it can't be drawn, all
    // counts stay zero, which the minimum for grey in the colour test then reports.
    Colours CountColours(UINT id)
    {
        // As tall as the tallest symbols in the table, so one canvas size fits every row.
        CImageDC dc(48, 96);
        Colours colours;
        if (!DrawSymbol(dc, id, 0, 0, 1.0))
            return colours;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 48; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
                // The order matters, as each pixel goes into one count at most. Pure red (255, 0,
                // 0) is red and (0, 128, 0) is green. Of the rest, anything darker than 230 in
                // some channel is grey, so black counts and (240, 240, 240) is taken as
                // background.
                if (r > 200 && g < 150 && b < 150)
                    ++colours.red;
                else if (g > r + 60 && g > b + 60)
                    ++colours.green;
                else if (r < 230 || g < 230 || b < 230)
                    ++colours.grey;
            }
        return colours;
    }

    void WriteContactSheet(double zoom, const char* fileName)
    {
        const int cell = int(60 * zoom), columns = 4;
        // Each cell has room for three pictures side by side and for a caption above them. At zoom
        // 1 it is 230 by 144 pixels; a picture starts 22 below the cell's top, so one of 96 rows
        // ends at 118.
        const int cellWidth = 3 * (cell + 10) + 20, cellHeight = 2 * cell + 24;
        // Rounds up, so that a last row that is only partly filled still gets its space: 50
        // symbols in 4 columns need 13 rows.
        const int rows = int((std::size(kSymbols) + columns - 1) / columns);
        CImageDC dc(columns * cellWidth, rows * cellHeight);
        for (size_t i = 0; i < std::size(kSymbols); ++i) {
            const Symbol& symbol = kSymbols[i];
            const int left = int(i % columns) * cellWidth + 10, top = int(i / columns) * cellHeight + 4;
            std::string caption = symbol.block;
            for (UINT id : StateIds(symbol))
                caption += "  " + std::to_string(id);
            dc.TextOut(left, top, CString(caption.c_str()));
            int x = left;
            for (UINT id : StateIds(symbol)) {
                // A symbol that can't be drawn fails the test but doesn't stop it: its place stays
                // empty and the sheet is still saved for the person looking at it.
                EXPECT_TRUE(DrawSymbol(dc, id, x, top + 18, zoom)) << id;
                x += cell + 10;
            }
        }
        SaveTestPicture(dc, fileName);
    }

    // The library is declared before the bitmap, so it is destroyed after it, and the bytes it
    // handed out outlast the bitmap attached to them.
    CResourceLibrary m_library;
    CDib m_dib;
};

TEST_F(SymbolLibraryTest, EveryBlockBitmapIsThereAtItsSize)
{
    for (const Symbol& symbol : kSymbols) {
        for (UINT id : StateIds(symbol)) {
            SCOPED_TRACE(testing::Message() << symbol.block << " bitmap " << id);
            const std::vector<BYTE>* resource = m_library.FindBitmap(id);
            // Fatal, because the next lines read through the pointer.
            ASSERT_NE(resource, nullptr);
            CDib dib;
            ASSERT_TRUE(dib.AttachMemory(resource->data(), resource->size()));
            EXPECT_EQ(dib.m_lpHeader->biWidth, 48);
            EXPECT_EQ(std::abs(dib.m_lpHeader->biHeight), symbol.height);
        }
    }
    // A refused bitmap shows a message, so an empty record confirms that every one was accepted
    // quietly.
    EXPECT_TRUE(Shown().empty());
}

// Simulation shows an active block in red, monitoring in green; the normal
// symbol is black on white.
TEST_F(SymbolLibraryTest, ActiveStatesStandOutInTheirColours)
{
    for (const Symbol& symbol : kSymbols) {
        SCOPED_TRACE(symbol.block);
        const Colours normal = CountColours(symbol.normal);
        EXPECT_GT(normal.grey, 40);
        EXPECT_EQ(normal.red + normal.green, 0);
        // Symbols with one picture have no coloured states, so only the normal picture is checked.
        if (symbol.simulation == 0)
            continue;
        const Colours simulation = CountColours(symbol.simulation);
        const Colours monitoring = CountColours(symbol.monitoring);
        // The other colour must be missing altogether, so that a simulation picture stored under a
        // monitoring id is noticed.
        EXPECT_GT(simulation.red, 100);
        EXPECT_EQ(simulation.green, 0);
        EXPECT_GT(monitoring.green, 100);
        EXPECT_EQ(monitoring.red, 0);
    }
}

// The bitmap's failure messages are texts of the library's string table.
TEST_F(SymbolLibraryTest, BitmapMessagesComeFromTheLibrary)
{
    // The current library is shared by the whole program. It is put back before the checks,
    // because m_library goes away with this fixture.
    CResourceLibrary* previous = CResourceLibrary::GetCurrent();
    CResourceLibrary::SetCurrent(&m_library);
    CDib dib;
    // Forty zero bytes are as long as a header but describe no bitmap, so attaching them fails
    // with the first message. The bitmap is then still empty, and writing it gives the second.
    const BYTE notABitmap[40] = {};
    dib.AttachMemory(notABitmap, sizeof notABitmap);
    CFile empty;
    dib.Write(&empty);
    CResourceLibrary::SetCurrent(previous);
    EXPECT_EQ(ShownTexts(), (std::vector<CString>{"AllotDibMemory error", "write error"}));

    CString edition;
    EXPECT_TRUE(m_library.LoadString(62283, edition));
    EXPECT_FALSE(edition.IsEmpty());
}

TEST_F(SymbolLibraryTest, ContactSheetsAtZoomOneAndTwo)
{
    WriteContactSheet(1.0, "fbd_symbols_zoom1.png");
    WriteContactSheet(2.0, "fbd_symbols_zoom2.png");
}

} // namespace
