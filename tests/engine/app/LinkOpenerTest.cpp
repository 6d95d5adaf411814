// Outside links: only http and https open, through the opener, and every request is logged.

#include <gtest/gtest.h>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "support/TestRuntime.hpp"

namespace {

TEST(LinkOpener, OnlyPlainWebAddressesReachTheOpener) {
    LogCapture capture;
    std::vector<std::string> opened;
    engine::LinkOpener links;
    // Returning true makes the result of Open depend on the address check alone, since a refused
    // address never gets as far as this callback.
    links.setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"https://hangul-play.example/apps/numbers", true}, {"HTTP://example.com/a?b=c&d=e", true},
        {"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"https://", false},
        {"https://example.com/a b", false}, {"https://example.com/\n--help", false}, {"--help", false},
        {"ftp://example.com", false}, {"", false}};
    for (auto [url, allowed] : cases) {
        EXPECT_EQ(engine::LinkOpener::IsAllowed(url), allowed) << url;
        EXPECT_EQ(links.Open(url), allowed) << url;
    }
    // The opener gets the address exactly as it was passed in, with the capitals of HTTP kept.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://hangul-play.example/apps/numbers", "HTTP://example.com/a?b=c&d=e"}));
    EXPECT_TRUE(capture.logged("LinkOpener :: OpenURL https://hangul-play.example/apps/numbers"));
    EXPECT_TRUE(capture.logged("LinkOpener :: refused (only http and https addresses open): javascript:alert(1)"));
}

// True therefore means that the address was accepted, not that something opened it.
TEST(LinkOpener, WithoutAnOpenerLinksAreOnlyLogged) {
    engine::LinkOpener links;
    EXPECT_TRUE(links.Open("https://example.com"));
}

}  // namespace
