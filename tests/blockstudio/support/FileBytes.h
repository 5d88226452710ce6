#pragma once
// A program file put together byte by byte from the documented layout, so
// that the tests compare the program's files with the layout rather than
// with the program's own writer.
#include <cstdint>
#include <cstring>
#include <string>

class FileBytes {
public:
    FileBytes& Int(int32_t value) { return Raw(&value, 4); }
    FileBytes& Float(float value) { return Raw(&value, 4); }
    FileBytes& Byte(uint8_t value) { return Raw(&value, 1); }
    FileBytes& Zeros(size_t count) { bytes.append(count, '\0'); return *this; }
    // An archive text: one length byte below 255, else 0xFF and two bytes.
    FileBytes& Text(const std::string& text)
    {
        if (text.size() < 255) {
            Byte(uint8_t(text.size()));
        } else {
            Byte(0xFF);
            const uint16_t length = uint16_t(text.size());
            Raw(&length, 2);
        }
        bytes += text;
        return *this;
    }
    // A text in a zero-padded field of `width` bytes.
    FileBytes& Fixed(const std::string& text, size_t width)
    {
        bytes += text.substr(0, width);
        return Zeros(width - std::min(width, text.size()));
    }
    FileBytes& Raw(const void* data, size_t count)
    {
        bytes.append(static_cast<const char*>(data), count);
        return *this;
    }
    size_t Size() const { return bytes.size(); }

    std::string bytes;
};
