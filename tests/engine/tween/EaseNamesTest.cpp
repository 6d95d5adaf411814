// The names scene files and scripts use for ease curves and loop types. (The curves themselves are
// pinned in tests/engine/math/EaseTest.cpp.)

#include <gtest/gtest.h>

#include "engine/reflect/Codec.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

using engine::Ease;
using engine::TweenLoop;

namespace {

TEST(EaseNames, EveryEnumeratorHasItsNameInOrderAndFilesDecodeThem) {
    const auto& entries = engine::EnumNames<Ease>::entries;
    // InOutBounce counts as the last enumerator, so a curve added after it has to take its place
    // here. The length is asserted first because the loop then goes by position alone: entry i
    // must hold the enumerator whose value is i.
    ASSERT_EQ(std::size(entries), static_cast<size_t>(Ease::InOutBounce) + 1);
    for (size_t i = 0; i < std::size(entries); ++i) EXPECT_EQ(static_cast<size_t>(entries[i].second), i) << entries[i].first;

    engine::DecodeContext& ctx = engine::runtimeDecodeContext();
    std::string error;
    const std::pair<const char*, Ease> curves[] = {
        {"Linear", Ease::Linear}, {"InOutQuad", Ease::InOutQuad}, {"OutExpo", Ease::OutExpo}, {"InOutBounce", Ease::InOutBounce}};
    for (auto [name, curve] : curves) {
        // InBack is not among the curves listed, so a decode that reports success but leaves the
        // output unwritten fails the comparison below.
        Ease decoded = Ease::InBack;
        EXPECT_TRUE(engine::Codec<Ease>::decode(engine::Value(name), decoded, ctx, error)) << error;
        EXPECT_EQ(decoded, curve) << name;
        EXPECT_EQ(engine::enumName(curve), name);
    }
    Ease curve = Ease::Linear;
    // A name one letter short of OutExpo must be refused, not matched by its beginning.
    EXPECT_FALSE(engine::Codec<Ease>::decode(engine::Value("OutExp"), curve, ctx, error));

    const std::pair<const char*, TweenLoop> loops[] = {
        {"None", TweenLoop::None}, {"Loop", TweenLoop::Loop}, {"PingPong", TweenLoop::PingPong}};
    for (auto [name, loop] : loops) {
        TweenLoop decoded = TweenLoop::Loop;
        EXPECT_TRUE(engine::enumFromName(name, decoded)) << name;
        EXPECT_EQ(decoded, loop);
        EXPECT_EQ(engine::enumName(loop), name);
    }
}

}  // namespace
