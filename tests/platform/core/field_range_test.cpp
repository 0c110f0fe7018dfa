/*
 * Checks how values read from JSON are held to a range, and the exact message when one falls
 * outside it. Read parses a JSON text and passes it to ReadRangedField with a Context whose Fail
 * throws, so a result is either "ok" or the failure's message. The last test leaves JSON aside and
 * checks that setLayer turns down a bad layer coming from code.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/field_codec.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::NumberRange;

// Fails by throwing the message, as the loaders do with the file, object and field added.
class Context : public platform::LoadContext {
  public:
    [[noreturn]] void Fail(const std::string& message) override { throw std::runtime_error(message); }
    // A logic_error is not caught by Read, so a field that reached for assets would break the test
    // instead of passing for a range message.
    platform::AssetLibrary& assets() override { throw std::logic_error("no assets here"); }
    platform::GameObject* FindObject(std::string_view) override { return nullptr; }
    // Nothing is loaded later that a fixup could wait for, so it runs at once.
    void Defer(std::function<void()> fixup) override { fixup(); }
    platform::GameObject* LoadTemplate(std::string_view) override { return nullptr; }
    int LayerByName(std::string_view) override { return -1; }
};

// Without a range argument the field type's default applies; a range that is passed takes its
// place.
template <class M>
std::string Read(const char* json, NumberRange range = platform::DefaultFieldRange<M>()) {
    Context ctx;
    M value{};
    try {
        // Malformed JSON throws the parser's own exception type, which is no runtime_error, so a
        // mistyped test text is not mistaken for a range failure.
        platform::ReadRangedField<M>(value, nlohmann::json::parse(json), ctx, range);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "ok";
}

TEST(FieldRange, EachKindHasASafeDefault) {
    EXPECT_EQ(Read<float>("99999.5"), "ok");
    EXPECT_EQ(Read<float>("1e308"), "expected a number from -100000 to 100000, not 1e+308");
    EXPECT_EQ(Read<int>("-1000000"), "ok");
    // 4294967296 is 2^32, which cut to 32 bits would be 0 and in range. The check has to come
    // before the value is narrowed to int.
    EXPECT_EQ(Read<int>("4294967296"), "expected a whole number from -1000000 to 1000000, not 4294967296");
    EXPECT_EQ(Read<int>("-9223372036854775808"),
              "expected a whole number from -1000000 to 1000000, not -9223372036854775808");
    EXPECT_EQ(Read<unsigned>("4294967295"), "ok") << "masks take every bit pattern";
    EXPECT_EQ(Read<unsigned>("4294967296"), "expected a whole number from 0 to 4294967295, not 4294967296");
    EXPECT_EQ(Read<unsigned>("-1"), "expected a whole number from 0 to 4294967295, not -1");
    EXPECT_EQ(Read<platform::Vec2>("[1, 2e19]"), "expected a number from -100000 to 100000, not 2e+19");
    EXPECT_EQ(Read<platform::Color>("[1, 1, 1.5]"), "expected a number from 0 to 1, not 1.5");
    EXPECT_EQ(Read<std::vector<float>>("[1, 2, 1e39]"),
              "expected a number from -100000 to 100000, not 1e+39");
    // The raw string leaves the escape to the JSON parser, which turns it into a real NUL. Read as
    // a C string, the text would end after "a".
    EXPECT_EQ(Read<std::string>(R"("a\u0000b")"), "a text with a NUL character");
}

TEST(FieldRange, ADeclaredRangeReplacesTheDefault) {
    EXPECT_EQ(Read<int>("31", platform::kLayerRange), "ok");
    EXPECT_EQ(Read<int>("32", platform::kLayerRange), "expected a whole number from 0 to 31, not 32");
    EXPECT_EQ(Read<int>("1001", platform::kCountRange), "expected a whole number from 0 to 1000, not 1001");
    EXPECT_EQ(Read<std::vector<int>>("[0, 40]", platform::kLayerRange),
              "expected a whole number from 0 to 31, not 40")
        << "a list's range applies to each element";
    EXPECT_EQ(Read<float>("-0.5", {0.0, 10.0}), "expected a number from 0 to 10, not -0.5");
    // JSON keeps 0 and up as unsigned: a range that starts above 0 still sees them.
    EXPECT_EQ(Read<int>("0", {1.0, 64.0}), "expected a whole number from 1 to 64, not 0");
    EXPECT_EQ(Read<unsigned>("2", {3.0, 9.0}), "expected a whole number from 3 to 9, not 2");
}

TEST(FieldRange, ListsAreBounded) {
    std::string big = "[0";
    // The text starts with one element and the loop adds kListLimit more, so the list is exactly
    // one over the limit.
    for (std::size_t i = 0; i < platform::kListLimit; ++i)
        big += ",0";
    big += "]";
    EXPECT_EQ(Read<std::vector<int>>(big.c_str()), "a list of more than 10000 elements");
}

}  // namespace

namespace {

TEST(FieldRange, ALayerSetFromCodeNeverLeavesTheMask) {
    TempDataDir data;
    platform::World world(data.path());
    platform::GameObject object(&world, "thing");
    object.setLayer(5);
    platform::LogCapture log;
    // 32 is the first value past the top layer, 31, and -1 lies just below the bottom. Each
    // refused call keeps layer 5 and logs one line, three in all.
    for (int bad : {32, 60, -1}) {
        object.setLayer(bad);
        EXPECT_EQ(object.layer(), 5) << bad;
    }
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
