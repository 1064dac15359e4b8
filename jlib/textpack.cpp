#include "jlib/textpack.h"

#include "jlib/bytes.h"

std::string packTextTable(const std::vector<std::string>& texts, DataFileHeader header)
{
    std::string block;
    std::vector<uint16_t> offsets;
    for (const std::string& t : texts) {
        offsets.push_back(static_cast<uint16_t>(block.size()));
        block += t;
        block += '\0';
    }
    header.count = static_cast<uint16_t>(texts.size());
    header.blockSize = static_cast<int32_t>(block.size());

    std::string out(DataFileHeader::kSize, '\0');
    header.encode(reinterpret_cast<unsigned char*>(out.data()));
    for (char c : block)
        out += static_cast<char>(~static_cast<unsigned char>(c));
    for (uint16_t o : offsets) {
        unsigned char le[2];
        putU16(le, o);
        out.append(reinterpret_cast<char*>(le), 2);
    }
    return out;
}
