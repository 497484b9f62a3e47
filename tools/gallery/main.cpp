/*
 * Takes a picture of each state of the chosen entries in six variants, three languages on two
 * screens, and joins the pictures into contact sheets. main hands the entries to an Album, which
 * performs each in a new Studio for every variant; the studio calls back into keep, which saves
 * the picture and looks for flaws. The album gathers the files by state and counts flaws and
 * errors, so finish must come after the last add. Flaws are only printed, while errors make the
 * program fail.
 */
#include "gallery/ContactSheet.h"
#include "gallery/Flaws.h"
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace {

using namespace gallery;
using core::Language;
using Screens = std::array<engine::Size, 2>;

constexpr auto usage = R"(Usage: gallery [--tablets] DIR [FILTER]
Writes a picture of every screen, dialog and notable state whose name holds FILTER:
  DIR/vi-320x568/NAME.png  in each language and on each screen size
  DIR/NAME.png             all six side by side
  DIR/contact-sheet.png    one of each
and reports the texts that do not fit and the lists that end out of sight. The screens are two phones, or with --tablets two tablets.
)";

constexpr Language languages[] = {Language::Vietnamese, Language::English, Language::Chinese};
constexpr Screens phones{{{320, 568}, {320, 480}}};
constexpr Screens tablets{{{360, 480}, {384, 480}}};
// Three languages times two screens make 6. Screens has a fixed size of two, so this holds for
// phones and tablets alike.
constexpr int variants = std::size(languages) * phones.size();
constexpr double density = 2;
constexpr int stripWidth = 320;
constexpr int thumbnailWidth = 160;
constexpr int thumbnailsInARow = 12;

/// Takes the pictures and keeps the account of them.
class Album {
public:
    Album(std::string folder, const Screens& screens) : folder_(std::move(folder)), screens_(screens) {}

    void add(const Entry& entry)
    {
        for (const engine::Size screen : screens_) {
            for (const Language language : languages) {
                const auto variant = fmt::format("{}-{}x{}", core::codeOf(language), screen.width, screen.height);
                shoot(entry, variant, {language, screen, density});
            }
        }
    }

    /// False when an entry failed.
    bool finish() const
    {
        std::vector<Print> firsts;
        for (const auto& [name, prints] : prints_) {
            writeContactSheet(fmt::format("{}/{}.png", folder_, name), prints, variants, stripWidth);
            // prints is never empty, as a name enters the map only together with a print. The
            // state's name stands here where keep puts the variant.
            firsts.push_back({name, prints.front().file});
        }
        if (!firsts.empty())
            writeContactSheet(folder_ + "/contact-sheet.png", firsts, thumbnailsInARow, thumbnailWidth);
        fmt::print("{} states in {}; {} flaws, {} errors\n", prints_.size(), folder_, flaws_, errors_);
        // A FILTER that matches nothing leaves prints_ empty, and that counts as a failure too.
        return errors_ == 0 && !prints_.empty();
    }

private:
    void shoot(const Entry& entry, const std::string& variant, const Studio::Options& options)
    {
        // An unnamed state takes the entry's own name; a state "empty" of an entry "shop" is kept
        // as "shop-empty".
        Studio studio(options, [&](Studio&, const std::string& state) {
            keep(state.empty() ? entry.name : entry.name + '-' + state, variant);
        });
        // An exception ends this variant alone: the pictures taken before it stay in the album,
        // and the next variant starts with a new studio.
        try {
            studio.perform(entry);
        } catch (const std::exception& error) {
            report(errors_, entry.name, variant, error.what());
        }
        for (const std::string& problem : studio.takeProblems())
            report(errors_, entry.name, variant, problem);
    }

    void keep(const std::string& name, const std::string& variant)
    {
        const auto folder = std::filesystem::path(folder_) / variant;
        const std::string file = folder / (name + ".png");
        create_directories(folder);
        // The flush forces the bytes out before the stream is tested; without it a full disk could
        // go unnoticed until the destructor, which reports nothing.
        if (std::ofstream(file, std::ios::binary) << Studio::screenshot() << std::flush)
            prints_[name].push_back({variant, file});
        else
            report(errors_, name, variant, "cannot write " + file);
        for (const std::string& flaw : findFlaws())
            report(flaws_, name, variant, flaw);
    }

    static void report(int& count, std::string_view name, std::string_view variant, std::string_view what)
    {
        ++count;
        fmt::print("{} ({}): {}\n", name, variant, what);
    }

    std::string folder_;
    Screens screens_;
    std::map<std::string, std::vector<Print>> prints_;
    int flaws_ = 0;
    int errors_ = 0;
};

}  // namespace

int main(int argc, char** argv)
try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Taken out wherever it stands, so "--tablets out shop" and "out shop --tablets" both leave
    // DIR and FILTER at 0 and 1.
    const bool isForTablets = std::erase(arguments, "--tablets") > 0;
    if (arguments.empty() || arguments.size() > 2 || arguments[0].starts_with('-')) {
        fmt::print("{}", usage);
        // A lone --help is a success; any other call that ends here gives 2, to tell it from the
        // EXIT_FAILURE of a run.
        return argc == 2 && argv[1] == std::string_view("--help") ? EXIT_SUCCESS : 2;
    }

    Album album(arguments[0], isForTablets ? tablets : phones);
    std::ranges::sort(Entries::all(), {}, &Entry::name);
    for (const Entry& entry : Entries::all()) {
        if (arguments.size() == 1 || entry.name.find(arguments[1]) != std::string::npos)
            album.add(entry);
    }
    return album.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
