/*
 * Checks how the sorting layers are read from render.json, both refused and accepted. The refusal
 * test takes its cases from a table: it writes the case's text to a temporary data folder, loads
 * it, and compares the file, field and message of the error with the table. A further test reads
 * the largest id that is allowed, so the two together fix the upper end of the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/sorting_layers.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

struct BadLayers {
    const char* name;
    const char* text;   // of render.json
    const char* field;  // named in the error
    const char* message;
};

class SortingLayersRefuse : public ::testing::TestWithParam<BadLayers> {};

// A sorting layer's id of the wrong kind, or one that no whole number of the game holds, is a data error
// naming the file and the entry's field, never a wrapped number or an exception of the JSON library.
TEST_P(SortingLayersRefuse, AnIdThatIsNotASmallWholeNumber) {
    TempDataDir dir;
    dir.Write("render.json", GetParam().text);
    platform::SortingLayers layers;
    try {
        layers.Load(dir.path() / "render.json");
        // Leaves the test at once, so the check after the try block runs only for a refused file.
        // An exception of another type is not caught here and fails the test.
        FAIL() << "accepted " << GetParam().text;
    } catch (const platform::DataError& e) {
        // The error names the file as seen from the data folder, not by its real temporary path.
        EXPECT_EQ(e.file(), "data/render.json");
        EXPECT_EQ(e.field(), GetParam().field);
        EXPECT_EQ(e.message(), GetParam().message);
    }
    // Nothing was loaded successfully into this object, so it must still answer with its starting
    // Default layer, id 0.
    EXPECT_EQ(layers.IdOfName("Default"), 0) << "a refused file changes nothing";
}

constexpr const char* kIdRange = "expected a whole number from 0 to 1000000";

// 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; 18446744073709551615 is 2^64 - 1 and
// would become -1 as a signed number. A bare string is a valid entry, so the List case blames
// entry 1. The names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Ids, SortingLayersRefuse,
    ::testing::Values(BadLayers{"Text", R"({"sortingLayers": [{"name": "Back", "id": "one"}]})",
                                "sortingLayers[0].id", kIdRange},
                      BadLayers{"Decimal", R"({"sortingLayers": [{"name": "Back", "id": 1.5}]})",
                                "sortingLayers[0].id", kIdRange},
                      BadLayers{"List", R"({"sortingLayers": ["Default", {"name": "Back", "id": [1]}]})",
                                "sortingLayers[1].id", kIdRange},
                      BadLayers{"Negative", R"({"sortingLayers": [{"name": "Back", "id": -1}]})",
                                "sortingLayers[0].id", kIdRange},
                      BadLayers{"PastAnInt", R"({"sortingLayers": [{"name": "Back", "id": 4294967297}]})",
                                "sortingLayers[0].id", kIdRange},
                      BadLayers{"PastTheLongest",
                                R"({"sortingLayers": [{"name": "Back", "id": 18446744073709551615}]})",
                                "sortingLayers[0].id", kIdRange},
                      BadLayers{"NullName", R"({"sortingLayers": [{"name": null, "id": 1}]})",
                                "sortingLayers[0]", "expected a name or {\"name\", \"id\"}"},
                      BadLayers{"SameIdTwice",
                                R"({"sortingLayers": [{"name": "A", "id": 3}, {"name": "B", "id": 3}]})",
                                "sortingLayers[1]", "the id 3 is used twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortingLayers, TheLargestIdIsRead) {
    TempDataDir dir;
    dir.Write("render.json",
              R"({"sortingLayers": [{"name": "Default", "id": 0}, {"name": "Top", "id": 1000000}]})");
    platform::SortingLayers layers;
    layers.Load(dir.path() / "render.json");
    EXPECT_EQ(layers.IdOfName("Top"), 1000000);
    // The index is the layer's position in the file, counted from 0, and has nothing to do with
    // the size of its id.
    EXPECT_EQ(layers.IndexOfId(1000000), 1);
}

}  // namespace
