#include "common/PointCode.h"

void AjoutePointCode(std::string &s, std::uint32_t point)
{
    if (point < 0x80) {
        s += static_cast<char>(point);
    } else if (point < 0x800) {
        s += static_cast<char>(0xC0 | (point >> 6));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        s += static_cast<char>(0xE0 | (point >> 12));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (point >> 18));
        s += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    }
}
