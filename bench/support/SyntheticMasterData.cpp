/*
 * Builds a synthetic table as text in two forms, a JSON reply and an XML property list. Both take
 * their values from the same functions, so equal record counts give equal data; the name alone is
 * spelled differently, as escapes in the JSON and UTF-8 bytes in the XML. Values depend only on
 * the record index and column, with no state kept between calls, so call order doesn't matter.
 */
#include "bench/support/SyntheticMasterData.h"

#include <cstdint>

namespace bench {
namespace {

// A fixed mix of a record and a column (splitmix64's finaliser), so the values look irregular but
// never change between runs.
std::uint64_t mix(int index, int column)
{
    // With columns below 256 the column fits in the low 8 bits, so each pair starts from its own
    // number: record 1, column 2 gives 258. The later steps are reversible, so different pairs
    // keep different results.
    std::uint64_t x = (static_cast<std::uint64_t>(index) << 8) ^ static_cast<std::uint64_t>(column);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Words are picked with three bits of the mix, so the table must hold at least 8 entries.
constexpr const char* kWords[] = {"Dusk", "Hollow", "Ember", "Gale", "Thorn", "Wisp", "Brine", "Ash"};
constexpr int kNameColumn = 2;
constexpr int kTitleColumn = 3;
constexpr int kTextColumn = 4;
constexpr int kRateColumn = 12;
constexpr int kDateColumn = 46;

// The name's characters: katakana code points, three to five of them.
int nameLength(int index)
{
    return 3 + static_cast<int>(mix(index, kNameColumn) % 3);
}

unsigned nameCodePoint(int index, int position)
{
    // The result runs from 0x30A2 to 0x30F1, within the range that takes three bytes in UTF-8 and
    // four hex digits in a JSON escape, which the two append functions rely on.
    return 0x30A2 + static_cast<unsigned>(mix(index, 100 + position) % 80);
}

void appendUtf8(std::string& out, unsigned codePoint)
{
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

void appendEscape(std::string& out, unsigned codePoint)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(codePoint >> shift) & 0xF];
    }
}

// Property-list text needs only these escaped; the generated values hold none of them, but a
// changed value table must still give a well-formed file.
void appendXmlText(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

void appendXmlElement(std::string& out, const char* element, const std::string& text)
{
    out += '<';
    out += element;
    out += '>';
    appendXmlText(out, text);
    out += "</";
    out += element;
    out += ">\n";
}

} // namespace

std::string masterRecordId(int index)
{
    return std::to_string(100001 + index);
}

std::string masterValue(int index, int column)
{
    const std::uint64_t r = mix(index, column);
    switch (column) {
    case 1:
        return masterRecordId(index);
    case kNameColumn: {
        std::string name;
        for (int i = 0; i < nameLength(index); ++i) {
            appendUtf8(name, nameCodePoint(index, i));
        }
        return name;
    }
    case kTitleColumn:
        // If the lowest three groups of three bits in r are 2, 0 and 5, the title is "Ember Dusk
        // Wisp".
        return std::string(kWords[r % 8]) + " " + kWords[(r >> 3) % 8] + " " + kWords[(r >> 6) % 8];
    case kTextColumn: {
        std::string text = "A";
        for (int i = 0; i < 5; ++i) {
            text += ' ';
            text += kWords[(r >> (3 * i)) % 8];
        }
        return text + ".";
    }
    case kRateColumn:
        // Starting the fraction at 10 keeps it at two digits, so the values run from 0.10 to 9.99.
        return std::to_string(r % 10) + "." + std::to_string(10 + (r >> 4) % 90);
    case kDateColumn:
        // Months run from 10 to 12 and days from 10 to 27, so neither needs a padding zero and
        // each day exists in its month.
        return "2026-" + std::to_string(10 + r % 3) + "-" + std::to_string(10 + (r >> 2) % 18) + " 12:00:00";
    default:
        break;
    }
    // Most columns are counts, levels and ids, from one digit up to ids beyond 32 bits; some are
    // mostly zero.
    switch (r % 8) {
    // The remainder chooses the size, and the lower bound added in a case fixes its digit count: r
    // = 1001 has remainder 1, and 100 + 1001 % 900 gives 201. No figure gets a leading zero, which
    // JSON forbids in an unquoted number.
    case 0:
        return "0";
    case 1:
        return std::to_string(100 + r % 900);
    case 2:
        return std::to_string(1000 + r % 9000);
    case 3:
        return std::to_string(100000 + r % 900000);
    case 4:
    case 5:
        return std::to_string(10000000 + r % 90000000);
    case 6:
        return std::to_string(1000000000 + r % 9000000000ull);
    default:
        return std::to_string(10000000000ull + r % 90000000000ull);
    }
}

namespace {

// Whether the column holds a figure (every column but the name, title, text and date).
bool isFigureColumn(int column)
{
    return column != kNameColumn && column != kTitleColumn && column != kTextColumn && column != kDateColumn;
}

std::string masterReplyJson(int records, int lastNumberColumn)
{
    std::string out;
    // A negative count must become 0 before the cast, or it would turn into a huge size and
    // reserve would throw. The 740 bytes a record are an estimate; the string can still grow past
    // them.
    out.reserve(static_cast<std::size_t>(records > 0 ? records : 0) * 740 + 64);
    out += "{\"MODIFIED\":\"";
    out += kMasterModified;
    out += "\",\"";
    out += kMasterReplyKey;
    out += "\":[";
    for (int index = 0; index < records; ++index) {
        if (index > 0) {
            out += ',';
        }
        out += '{';
        for (int column = 1; column <= kMasterColumns; ++column) {
            if (column > 1) {
                out += ',';
            }
            out += '"';
            out += std::to_string(column);
            out += "\":";
            // Columns count from 1, so a lastNumberColumn of 0 leaves every value quoted. The
            // continue skips the closing quote below.
            if (column <= lastNumberColumn && isFigureColumn(column)) {
                out += masterValue(index, column);
                continue;
            }
            out += '"';
            if (column == kNameColumn) {
                for (int i = 0; i < nameLength(index); ++i) {
                    appendEscape(out, nameCodePoint(index, i));
                }
            } else {
                out += masterValue(index, column);
            }
            out += '"';
        }
        out += '}';
    }
    out += "]}";
    return out;
}

} // namespace

std::string makeMasterReplyJson(int records)
{
    return masterReplyJson(records, 0);
}

std::string makeNumberHeavyMasterReplyJson(int records)
{
    return masterReplyJson(records, kMasterNumberColumns);
}

std::string makeMasterPlistXml(int records)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(records > 0 ? records : 0) * 1900 + 256);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    appendXmlElement(out, "key", "last_modified");
    appendXmlElement(out, "string", kMasterModified);
    appendXmlElement(out, "key", "records");
    out += "<dict>\n";
    for (int index = 0; index < records; ++index) {
        // Records are keyed by id here, not listed in an array as in the reply; ids rise by one
        // with the index, so no key repeats.
        appendXmlElement(out, "key", masterRecordId(index));
        out += "<dict>\n";
        for (int column = 1; column <= kMasterColumns; ++column) {
            appendXmlElement(out, "key", std::to_string(column));
            appendXmlElement(out, "string", masterValue(index, column));
        }
        out += "</dict>\n";
    }
    out += "</dict>\n</dict>\n</plist>\n";
    return out;
}

} // namespace bench
