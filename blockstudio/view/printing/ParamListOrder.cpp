/*
 * Sorts block indexes by running a series of passes over the whole block list, each with a key
 * that reads a number from the block's name or refuses it with -1. OrderBuilder remembers which
 * indexes earlier passes took, so the sequence of passes in BuildParamListOrder decides both the
 * grouping and which pass wins when a name suits several. A final pass with a constant key sweeps
 * up the rest.
 */
#include "view/printing/ParamListOrder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {
struct OperandFamily {
    int type;
    const char* prefix;
};

// Families in printed order.
const OperandFamily kFamilies[] = {
    {BlockType::Input, "I"},          {BlockType::AnalogInput, "Ai"}, {BlockType::VInput, "V"},
    {BlockType::AtInput, "AT"},       {BlockType::HighSpeedInput, "HS-I"},
    {BlockType::Output, "Q"},         {BlockType::XInput, "X"},       {BlockType::ZInput, "Z"},
    {BlockType::YOutput, "Y"},        {BlockType::DataLink, "L"},     {BlockType::Hmi, "H"},
    {BlockType::Marker, "M"},         {BlockType::NMarker, "N"},      {BlockType::AqOutput, "AQ"},
    {BlockType::Pwm, "P"},            {BlockType::Shift, "S"},
};

const char* PrefixOf(int type)
{
    for (const OperandFamily& family : kFamilies) {
        if (family.type == type)
            return family.prefix;
    }
    return "";
}

// The number after the prefix in the base, -1 when the rest is not a number.
long NumberAfter(const CString& name, int prefixLength, int base)
{
    const CString digits = name.Mid(prefixLength);
    if (digits.GetLength() == 0)
        return -1;
    for (int i = 0; i < digits.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(digits[i]);
        // Checked by hand because strtol would also take leading spaces, a sign or, in base 16, an
        // 0x prefix; the unsigned char cast keeps the character tests defined for bytes above 127.
        if (base == 16 ? !std::isxdigit(c) : !std::isdigit(c))
            return -1;
    }
    return std::strtol(static_cast<const char*>(digits), nullptr, base);
}

bool StartsWith(const CString& name, const char* prefix)
{
    return name.Left(int(std::char_traits<char>::length(prefix))) == prefix;
}

class OrderBuilder {
public:
    explicit OrderBuilder(const CItemList& items) : m_items(items) {}

    // Appends the blocks that key gives a number (>= 0), by number, ties
    // in list order.
    template <typename Key>
    void AppendNumbered(Key key)
    {
        std::vector<std::pair<long, int>> found;
        for (int i = 0; i < int(m_items.m_items.size()); ++i) {
            const CItemBase* block = m_items.m_items[i];
            if (!block || m_listed.count(i) || block->m_nType == BlockType::SplitPoint)
                continue;
            // A negative key leaves the block unlisted, so a later pass can still take it.
            const long number = key(*block);
            if (number >= 0)
                found.emplace_back(number, i);
        }
        // Compares the numbers only; the stable sort is what keeps equal numbers in list order.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : found)
            Append(entry.second);
    }

    std::deque<int> Take() { return std::move(m_order); }

private:
    void Append(int index)
    {
        m_listed.insert(index);
        m_order.push_back(index);
    }

    const CItemList& m_items;
    std::set<int> m_listed;
    std::deque<int> m_order;
};

// High and Low blocks go by the last two characters of the name, so a
// hundredth block (High100) comes first, as the relay's lists show it.
long LastTwoDigits(const CString& name)
{
    // High05 gives 5 and High100 gives 0; a one-digit High5 leaves h5, which is no number, and
    // gives -1.
    return NumberAfter(name, std::max(0, name.GetLength() - 2), 10);
}
}

CString MakeOperandName(int type, int number)
{
    CString name;
    // Precision 2 pads but does not cut: 10 gives 0A, while 256 would give 100.
    name.Format("%s%.2X", PrefixOf(type), unsigned(number));
    return name;
}

std::deque<int> BuildParamListOrder(const CItemList& items)
{
    OrderBuilder order(items);
    for (const OperandFamily& family : kFamilies) {
        const int prefixLength = int(std::char_traits<char>::length(family.prefix));
        order.AppendNumbered([&](const CItemBase& block) {
            // Both type and prefix must match; an Input named I1G passes here but fails the
            // hexadecimal check, and is left for a later pass.
            if (block.m_nType != family.type || !StartsWith(block.m_strName, family.prefix))
                return -1L;
            return NumberAfter(block.m_strName, prefixLength, 16);
        });
    }
    order.AppendNumbered([](const CItemBase& block) {
        // Raising -1 to 0 keeps a High name without two closing digits in this group, sorted with
        // High00 and High100.
        return StartsWith(block.m_strName, "High") ? std::max(0L, LastTwoDigits(block.m_strName)) : -1L;
    });
    order.AppendNumbered([](const CItemBase& block) {
        return StartsWith(block.m_strName, "Low") ? std::max(0L, LastTwoDigits(block.m_strName)) : -1L;
    });
    order.AppendNumbered([](const CItemBase& block) {
        return StartsWith(block.m_strName, "B") ? NumberAfter(block.m_strName, 1, 10) : -1L;
    });
    // A constant key makes list order the only order among the blocks still left.
    order.AppendNumbered([](const CItemBase&) { return 0L; });
    return order.Take();
}
