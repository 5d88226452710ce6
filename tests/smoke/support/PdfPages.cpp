/*
 * Runs the command line tools pdftotext and pdfimages on a PDF file and parses the text they write
 * beside it into one record a page. The words are read first because that pass creates the page
 * records; the image pass only raises counters in records that exist. When either tool fails the
 * result is empty, so no page comes back with its words but without its image count.
 */
#include "smoke/support/PdfPages.h"

#include "support/TestPictures.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

double Attribute(const std::string& tag, const char* name)
{
    const size_t at = tag.find(std::string(" ") + name + "=\"");
    // The value starts after the space, the name, the equals sign and the opening quote, hence the
    // 3; atof stops at the closing quote. A missing attribute gives -1.
    return at == std::string::npos ? -1 : std::atof(tag.c_str() + at + std::strlen(name) + 3);
}

bool ReadWords(const std::string& path, std::vector<PdfPage>& pages)
{
    const std::string boxes = path + ".words";
    if (std::system(("pdftotext -bbox '" + path + "' '" + boxes + "'").c_str()) != 0)
        return false;
    std::ifstream file(boxes);
    for (std::string line; std::getline(file, line);) {
        const size_t tag = line.find('<');
        if (tag == std::string::npos)
            continue;
        const std::string rest = line.substr(tag);
        if (rest.compare(0, 6, "<page ") == 0)
            pages.push_back({Attribute(rest, "width"), Attribute(rest, "height"), {}, 0});
        else if (rest.compare(0, 6, "<word ") == 0 && !pages.empty()) {
            const size_t open = rest.find('>'), close = rest.find("</word>");
            pages.back().words.push_back({rest.substr(open + 1, close - open - 1), Attribute(rest, "xMin"),
                                          Attribute(rest, "yMin"), Attribute(rest, "xMax"), Attribute(rest, "yMax")});
        }
    }
    return true;
}

// The image lister's table: a line per image a page draws, its page number
// first, under two lines of heading.
bool CountImages(const std::string& path, std::vector<PdfPage>& pages)
{
    const std::string list = path + ".images";
    if (std::system(("pdfimages -list '" + path + "' > '" + list + "'").c_str()) != 0)
        return false;
    std::ifstream file(list);
    std::string line;
    for (int heading = 0; heading < 2; ++heading)
        std::getline(file, line);
    while (std::getline(file, line)) {
        int page = 0;
        // A line that starts with no number, or with a page outside the records, is skipped; page
        // 1 counts in record 0.
        if (std::istringstream(line) >> page && page >= 1 && page <= int(pages.size()))
            ++pages[size_t(page - 1)].images;
    }
    return true;
}

} // namespace

std::vector<PdfPage> PdfPages(const std::string& path)
{
    std::vector<PdfPage> pages;
    if (!ReadWords(path, pages) || !CountImages(path, pages))
        return {};
    return pages;
}

void KeepPdfForPeople(const std::string& path, const std::string& name)
{
    std::system(("cp '" + path + "' '" + std::string(TestPicturePath(name.c_str()).c_str()) + "'").c_str());
}

PdfPage TurnedHalfRound(const PdfPage& page)
{
    PdfPage turned = page;
    for (PdfWord& word : turned.words) {
        // The copy is needed because x0 is overwritten before x1 is worked out from it: on a sheet
        // 600 wide, 100 to 150 becomes 450 to 500.
        const PdfWord box = word;
        word.x0 = page.width - box.x1;
        word.x1 = page.width - box.x0;
        word.y0 = page.height - box.y1;
        word.y1 = page.height - box.y0;
    }
    return turned;
}
