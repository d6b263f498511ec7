#pragma once
// A version text of two to four dot-separated non-negative integers ("1.4",
// "0.5.1"), compared component by component from the left. A component that
// is absent counts as lower than any present one, so "1.2" < "1.2.0".

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

class VersionText {
public:
    static constexpr int kMinParts = 2;
    static constexpr int kMaxParts = 4;
    static constexpr int kMaxDigits = 9;  // per component, so it fits an int

    /// The version, or nothing with the reason in `why`.
    static std::optional<VersionText> Parse(std::string_view text, std::string* why = nullptr);

    const std::vector<int>& Parts() const { return parts_; }

    friend std::strong_ordering operator<=>(const VersionText& a, const VersionText& b) {
        return a.parts_ <=> b.parts_;
    }
    friend bool operator==(const VersionText&, const VersionText&) = default;

private:
    std::vector<int> parts_;
};

}  // namespace startup
