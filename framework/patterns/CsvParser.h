#pragma once
// Turns CSV text into one map per row, keyed by the header row. Quoted fields
// may hold commas, line breaks and doubled quotes (read as one quote); an
// empty quoted field reads as empty. Fields are trimmed of white space.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::DesignPatterns {

class CsvParser {
public:
    static constexpr const char* QuoteSymbol = "\"";
    static constexpr const char* CommaSymbol = ",";
    static constexpr const char* ReturnSymbol = "\r";
    static constexpr const char* NewLineSymbol = "\n";
    static constexpr const char* QuoteMark = "[_quote_]";
    static constexpr const char* CommaMark = "[_comma_]";
    static constexpr const char* NewRowMark = "[_newrow_]";
    static constexpr const char* NewLineMark = "[_newline_]";

    using Row = std::map<std::string, std::string>;

    /// Calls `row` for each line after the header, in order; stops early when it returns false.
    static void Parse(std::string_view text, const std::function<bool(const Row&)>& row);
    /// Every row at once.
    static std::vector<Row> Parse(std::string_view text);

    /// The text's lines; inside quoted fields the quotes are gone and commas,
    /// line breaks and quote characters are written as marks.
    static std::vector<std::string> GetLines(std::string_view text);
    /// The fields of one line from GetLines, trimmed, with the marks turned back.
    static std::vector<std::string> ParseLine(std::string_view line);
};

}  // namespace Tarnwick::DesignPatterns
