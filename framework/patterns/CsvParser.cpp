/*
 * Parses CSV in two stages so that splitting at commas needs no knowledge of quotes. GetLines
 * removes the quotes and writes quoted commas, quote characters and line breaks as marks;
 * ParseLine then splits at the commas that are left, trims, and turns the marks back. Parse pairs
 * each line's fields with those of the first line.
 */
#include "framework/patterns/CsvParser.h"

namespace Tarnwick::DesignPatterns {

namespace {

// The searched text must not be empty, or the search would never advance.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

std::string Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// One pass over the text with a quote state: outside quotes a quote opens a
// quoted run; inside, a doubled quote is one quote character and a single one
// closes the run. An opened and at once closed run is an empty field.
std::vector<std::string> CsvParser::GetLines(std::string_view text) {
    // Starts with one line, so the result is never empty and Parse can read the header even from
    // an empty text.
    std::vector<std::string> lines(1);
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lineBreak = c == '\n' || c == '\r';
        // Skips the second half of a CR LF pair so that it counts as one line break. Inside quotes
        // CR, LF and the pair all come back as a single LF.
        if (lineBreak && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        std::string& line = lines.back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                line += QuoteMark;
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else if (c == ',') {
                line += CommaMark;
            } else if (lineBreak) {
                line += NewLineMark;
            } else {
                line += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (lineBreak) {
            lines.emplace_back();
        } else {
            line += c;
        }
    }
    return lines;
}

std::vector<std::string> CsvParser::ParseLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        // Trimming comes before the marks are turned back, so a quoted line break at the edge of a
        // field survives. A quoted 1,5 arrives as 1[_comma_]5, stays one field and ends as 1,5.
        std::string field =
            Trim(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
        field = ReplaceAll(field, QuoteMark, QuoteSymbol);
        field = ReplaceAll(field, CommaMark, CommaSymbol);
        field = ReplaceAll(field, NewLineMark, NewLineSymbol);
        fields.push_back(std::move(field));
        // The field after the last comma is kept: "a," gives "a" and an empty field, and an empty
        // line gives one empty field.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

void CsvParser::Parse(std::string_view text, const std::function<bool(const Row&)>& row) {
    const std::vector<std::string> lines = GetLines(text);
    const std::vector<std::string> keys = ParseLine(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> values = ParseLine(lines[i]);
        Row map;
        // A short line leaves its missing keys out of the map, and values beyond the header are
        // dropped.
        for (size_t j = 0; j < keys.size() && j < values.size(); ++j)
            map.emplace(keys[j], values[j]);  // a repeated key keeps its first value
        if (!row(map)) return;
    }
}

std::vector<CsvParser::Row> CsvParser::Parse(std::string_view text) {
    std::vector<Row> rows;
    Parse(text, [&rows](const Row& row) {
        rows.push_back(row);
        return true;
    });
    return rows;
}

}  // namespace Tarnwick::DesignPatterns
