/*
 * Checks the packaging files where they lie in the source tree, without installing anything. Icons
 * are judged by the size in their PNG header and not by their folder name alone; the desktop entry
 * and the AppStream file are searched as plain text for the lines that tie them to the program.
 * Slurp reads every file here, and a file it cannot open shows up as a failed comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folder above data. The macro must not end in a slash, or parent_path() would only strip that
// slash.
const fs::path kSource = fs::path(EVAC_SOURCE_DATA_DIR).parent_path();

// Gives an empty string when the file cannot be opened.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header; 0 x 0 when the file is no PNG.
std::array<unsigned, 2> PngSize(const fs::path& file) {
    const std::string bytes = Slurp(file);
    // The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
    // height (4). The length is tested first, so the reads below stay inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG numbers have their highest byte first: 00 00 01 00 gives 256. The cast keeps bytes from
    // 0x80 up from turning negative.
    auto big = [&](std::size_t at) {
        unsigned v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {big(16), big(20)};
}

TEST(InstallFiles, TheIconComesInEveryUsualSizeAndTheWindowHasItsOwn) {
    for (const unsigned size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto got = PngSize(kSource / "packaging/icons/hicolor" / folder / "apps/evac.png");
        EXPECT_EQ(got, (std::array<unsigned, 2>{size, size})) << folder;
    }
    EXPECT_EQ(PngSize(kSource / "data/icon.png"), (std::array<unsigned, 2>{64, 64}));
}

TEST(InstallFiles, TheDesktopEntryAndTheAppStreamFileNameTheProgramAndTheIcon) {
    const std::string desktop = Slurp(kSource / "packaging/io.github.evac.Evac.desktop");
    // The newlines on both sides demand a whole line, so "GenericName=Evac" would not pass for
    // "Name=Evac".
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Evac\n", "\nExec=evac\n",
                             "\nIcon=evac\n", "\nCategories=Game;ActionGame;\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    const std::string metainfo = Slurp(kSource / "packaging/io.github.evac.Evac.metainfo.xml.in");
    for (const char* part : {"<id>io.github.evac.Evac</id>",
                             "<launchable type=\"desktop-id\">io.github.evac.Evac.desktop</launchable>",
                             "<binary>evac</binary>", "<release version=\"@PROJECT_VERSION@\""})
        EXPECT_NE(metainfo.find(part), std::string::npos) << part;
}

}  // namespace
