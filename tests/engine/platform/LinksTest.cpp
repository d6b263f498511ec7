/*
 * Checks which addresses IsWebLink accepts, and that OpenLink refuses the others and keeps a list
 * of those it took. That list is shared by the whole process and emptied by ResetStatics.
 */
#include "engine/platform/Links.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {

TEST(LinksTest, OnlyWebLinksAreAccepted) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.org/store?id=4#top", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"https://example.org:8443/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n; rm -rf ~", false},
        {"https://example.org/$(reboot)", true},  // harmless: no shell ever reads it
        {"httpss://example.org", false},
        {"//example.org", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsWebLink(c.url), c.web) << c.url;
    // Apart from its 3020 characters this address is like the accepted ones, so it is the length
    // that gets it refused.
    EXPECT_FALSE(engine::IsWebLink("https://example.org/" + std::string(3000, 'a')));
}

TEST(LinksTest, RecordedNotOpenedWithoutADesktop) {
    // Clears links recorded by earlier tests, since the list is compared as a whole below. The
    // refused address must be missing from it.
    engine::ResetStatics();
    engine::LogCapture log;
    EXPECT_TRUE(engine::OpenLink("https://example.org/shop"));
    EXPECT_FALSE(engine::OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(engine::OpenedLinks(), std::vector<std::string>{"https://example.org/shop"});
    engine::ResetStatics();
    EXPECT_TRUE(engine::OpenedLinks().empty());
}

}  // namespace
