// The HMI screen reader: any 64 bytes of a screen record give elements that
// cover each cell at most once and never leave their row. The bytes after
// the record choose the field widths of the counters that inline fields name.
#include "support/FuzzSupport.h"

#include "hmi/CHmiScreenReader.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char text[CHmiScreenReader::kCells] = {};
    const size_t recordSize = std::min(size, sizeof text);
    std::memcpy(text, data, recordSize);
    const std::vector<uint8_t> widths(data + recordSize, data + size);
    const CHmiScreenReader reader(text, [&widths](int number) {
        if (number < 0 || size_t(number) >= widths.size())
            return -1;
        return int(widths[size_t(number)] % 9) - 1;
    });
    std::vector<bool> covered(CHmiScreenReader::kCells, false);
    for (const HmiElement& element : reader.ReadScreen()) {
        fuzz::Expect(element.cell >= 0 && element.cell < CHmiScreenReader::kCells, "an element starts on the screen");
        fuzz::Expect(element.width >= 1 && element.Column() + element.width <= CHmiScreenReader::kColumns,
                     "an element stays in its row");
        for (int cell = element.cell; cell < element.cell + element.width; ++cell) {
            fuzz::Expect(!covered[size_t(cell)], "elements do not overlap");
            covered[size_t(cell)] = true;
        }
    }
    return 0;
}
