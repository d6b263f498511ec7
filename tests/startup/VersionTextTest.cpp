/*
 * Checks that version texts of two to four whole numbers parse and compare by component, and that
 * malformed ones are refused with a reason.
 */
#include <gtest/gtest.h>

#include "startup/VersionText.h"

namespace startup {
namespace {

TEST(VersionTextTest, ComparesComponentByComponentWithAbsentOnesLowest) {
    struct Case {
        const char* current;
        const char* minimum;
        bool passes;
    };
    // Components compare as numbers, not text: 1.10 beats 1.9.9 because 10 > 9, and 007 equals 7.
    // An absent component ranks below even 0, so 1.2 fails against 1.2.0 while the reverse passes.
    const Case cases[] = {
        {"0.5.1", "0.5.1", true}, {"0.5", "0.5.1", false}, {"1.2", "1.2.0", false},
        {"1.2.0", "1.2", true},   {"1.10", "1.9.9", true}, {"0.9.9.9", "1.0", false},
        {"2.0", "10.0", false},   {"007.1", "7.1", true},
    };
    for (const Case& c : cases) {
        auto current = VersionText::Parse(c.current);
        auto minimum = VersionText::Parse(c.minimum);
        // Must stop the test here, since both results are dereferenced next.
        ASSERT_TRUE(current && minimum) << c.current << " " << c.minimum;
        EXPECT_EQ(*current >= *minimum, c.passes) << c.current << " against " << c.minimum;
    }
}

TEST(VersionTextTest, MalformedTextsSayWhy) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {"1", "fewer than 2"},
        {"1.2.3.4.5", "more than 4"},
        {"1..2", "component is empty"},
        {"1.2.", "component is empty"},
        {"1.x", "\"x\" is not a whole number"},
        {"-1.0", "\"-1\" is not a whole number"},
        {" 1.0", "not a whole number"},
        {"1.2 (3)", "not a whole number"},
        {"1.9999999999", "too long"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an earlier reason cannot satisfy a later check.
        std::string why;
        EXPECT_FALSE(VersionText::Parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
    // Four components is the upper limit, and the reason argument may be left out.
    EXPECT_EQ(VersionText::Parse("1.2.3.4")->Parts(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace startup
