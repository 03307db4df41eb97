#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/TestProgram.h"
#include "toolkit/PathResolver.h"

namespace cg {
namespace {

using test::TestProgram;
namespace fs = std::filesystem;

constexpr Colour kGreen{0, 160, 0};
constexpr Colour kBlue{0, 0, 200};

// A key event for the platform's queue, so it arrives while the notice is showing.
void QueueCtrlP(TestProgram& program) {
    const std::pair<Key, bool> keys[] = {{Key::Ctrl, true}, {Key::P, true}, {Key::P, false}, {Key::Ctrl, false}};
    for (const auto& [key, down] : keys) program.platform.Queue(program.MakeKey(key, down));
}

// The child's colouring, made the way the bucket makes it, on a press at a canvas point: the
// test wires it itself so it covers printing alone. Each press floods a white area with the
// next colour of `colours`.
struct Colouring {
    explicit Colouring(TestProgram& program) : canvas(program.controls().canvas) {
        canvas.MouseDown = [this](MouseButton, float x, float y) {
            canvas.SetFillColour(colours.at(next++));
            canvas.FloodFill(int(x), int(y));
        };
    }
    // The first white pixel of the page, as a window point.
    std::pair<float, float> WhiteSpot() const {
        for (int y = 10; y < Canvas::kHeight; ++y)
            for (int x = 10; x < Canvas::kWidth; ++x)
                if (canvas.ColourAt(x, y) == Colour{255, 255, 255}) return {canvas.Left() + float(x), canvas.Top() + float(y)};
        return {-1, -1};
    }
    InputEvent PressAt(std::pair<float, float> spot) const {
        InputEvent e{InputEvent::Type::MouseDown, spot.first, spot.second};
        e.button = MouseButton::Left;
        return e;
    }
    InputEvent ReleaseAt(std::pair<float, float> spot) const {
        InputEvent e{InputEvent::Type::MouseUp, spot.first, spot.second};
        e.button = MouseButton::Left;
        return e;
    }
    Canvas& canvas;
    std::vector<Colour> colours{kGreen, kBlue};
    std::size_t next = 0;
};

// The pixels with their alpha dropped, as the canvas holds them.
std::vector<Pixel> Rgb24(const std::vector<Pixel>& pixels) {
    std::vector<Pixel> out;
    out.reserve(pixels.size());
    for (Pixel p : pixels) out.push_back(WithoutAlpha(p));
    return out;
}

// A bitmap file, read around the picture cache; null when there is none.
PictureRef ReadBitmap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return nullptr;
    return DecodePicture(bytes.data(), bytes.size(), "01.GIF").Value();
}

// What 01.GIF beside the program holds.
PictureRef ReadSavedPage(TestProgram& program) { return ReadBitmap(program.directory.File("MY_PICTURE/01.GIF")); }

// Ctrl+P, and the notice's three seconds after it, the program handling what arrives meanwhile.
void PrintAndWaitOutTheNotice(TestProgram& program) {
    program.TapKey(Key::P, true);
    program.Wait(Printing::kNoticeMs);
}

TEST(Printing, RightAfterStartSavesAndPrintsTheCleanFirstPage) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    const std::vector<Pixel> page1 = f.controls().canvas.ImagePixels();
    // The notice is up while the program goes on handling input.
    bool noticeShown = false;
    f.window().MouseMove = [&](MouseButtons, float, float) { noticeShown = f.controls().printingNotice.Visible(); };
    program.platform.Queue(InputEvent{InputEvent::Type::MouseMove, 1000, 5});

    program.TapKey(Key::P, true);

    EXPECT_TRUE(f.controls().printingNotice.Visible());
    program.Wait(Printing::kNoticeMs - 1);
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(f.controls().printingNotice.Visible());
    EXPECT_TRUE(program.printer.pages.empty()) << "the page went before the notice's three seconds were over";
    program.Wait(1);
    EXPECT_FALSE(f.controls().printingNotice.Visible());
    // The saved page: a 750 x 600 bitmap under the name 01.GIF, every colour as on the canvas.
    const PictureRef saved = ReadSavedPage(program);
    ASSERT_TRUE(saved) << "01.GIF is not a bitmap";
    EXPECT_EQ(saved->width, 750);
    EXPECT_EQ(saved->height, 600);
    EXPECT_EQ(Rgb24(saved->pixels), page1);
    // Loaded back into the canvas, which looks the same.
    EXPECT_EQ(f.controls().canvas.PicturePath(), f.app->folders().Asset("MY_PICTURE/01.GIF").string());
    EXPECT_EQ(f.controls().canvas.ImagePixels(), page1);
    // One page.
    ASSERT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), page1);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.directory.File("MY_PICTURE")), {}), 1);
}

TEST(Printing, PrintingAgainOverwritesTheSavedPage) {
    TestProgram program;
    program.Start();
    Colouring colouring(program);
    PrintAndWaitOutTheNotice(program);
    const auto spot = colouring.WhiteSpot();
    program.Click(spot.first, spot.second);
    const std::vector<Pixel> coloured = program.controls().canvas.ImagePixels();
    PrintAndWaitOutTheNotice(program);

    const PictureRef saved = ReadSavedPage(program);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Rgb24(saved->pixels), coloured);
    EXPECT_EQ(program.controls().canvas.ImagePixels(), coloured);
    ASSERT_EQ(program.printer.pages.size(), 2u);
    EXPECT_EQ(Rgb24(program.printer.pages[1].pixels), coloured);
}

TEST(Printing, AFillDuringTheNoticeStaysOnTheCanvasButNotOnThePage) {
    TestProgram program;
    program.Start();
    Colouring colouring(program);
    const std::vector<Pixel> before = program.controls().canvas.ImagePixels();
    const auto spot = colouring.WhiteSpot();
    program.platform.Queue(colouring.PressAt(spot));
    program.platform.Queue(colouring.ReleaseAt(spot));

    PrintAndWaitOutTheNotice(program);

    const Canvas& canvas = program.controls().canvas;
    EXPECT_EQ(canvas.ColourAt(int(spot.first - canvas.Left()), int(spot.second - canvas.Top())), kGreen);
    ASSERT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), before);
    EXPECT_EQ(Rgb24(ReadSavedPage(program)->pixels), before);
}

TEST(Printing, ASecondCommandDuringTheNoticePrintsBothPagesEachAsItWasAsked) {
    TestProgram program;
    program.Start();
    Colouring colouring(program);
    const std::vector<Pixel> first = program.controls().canvas.ImagePixels();
    const auto spot = colouring.WhiteSpot();
    program.platform.Queue(colouring.PressAt(spot));
    program.platform.Queue(colouring.ReleaseAt(spot));
    QueueCtrlP(program);

    PrintAndWaitOutTheNotice(program);

    const std::vector<Pixel> second = program.controls().canvas.ImagePixels();
    ASSERT_NE(second, first);
    // Each page keeps its own snapshot, and they print in the order asked.
    ASSERT_EQ(program.printer.pages.size(), 2u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), first);
    EXPECT_EQ(Rgb24(program.printer.pages[1].pixels), second);
    // The canvas keeps the colouring, and the file holds the last page saved.
    EXPECT_EQ(program.controls().canvas.ColourAt(int(spot.first - 30), int(spot.second - 29)), kGreen);
    EXPECT_EQ(Rgb24(ReadSavedPage(program)->pixels), second);
}

// A second Ctrl+P while the first page's notice shows: the first page goes when its three seconds
// are over, and the notice stays up for the second page's own three seconds.
TEST(Printing, ASecondCommandLaterInTheNoticeKeepsItUpForItsOwnThreeSeconds) {
    TestProgram program;
    program.Start();
    Colouring colouring(program);
    const std::vector<Pixel> first = program.controls().canvas.ImagePixels();
    program.TapKey(Key::P, true);
    const std::uint64_t firstAsked = program.platform.now;
    program.Wait(1000);
    const auto spot = colouring.WhiteSpot();
    program.Click(spot.first, spot.second);
    const std::vector<Pixel> second = program.controls().canvas.ImagePixels();
    ASSERT_NE(second, first);
    program.TapKey(Key::P, true);
    const std::uint64_t secondAsked = program.platform.now;
    const Control& notice = program.controls().printingNotice;

    program.Wait(firstAsked + Printing::kNoticeMs - program.platform.now);
    ASSERT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), first);
    EXPECT_TRUE(notice.Visible());
    program.Wait(secondAsked + Printing::kNoticeMs - 1 - program.platform.now);
    EXPECT_EQ(program.printer.pages.size(), 1u);
    EXPECT_TRUE(notice.Visible());
    program.Wait(1);
    ASSERT_EQ(program.printer.pages.size(), 2u);
    EXPECT_EQ(Rgb24(program.printer.pages[1].pixels), second);
    EXPECT_FALSE(notice.Visible());
}

// Ending the book during the notice does not lose the page asked for.
TEST(Printing, APageAskedForJustBeforeTheEndStillGoesToThePrinter) {
    TestProgram program;
    program.Start();
    const std::vector<Pixel> page = program.controls().canvas.ImagePixels();
    program.TapKey(Key::P, true);
    ASSERT_TRUE(program.printer.pages.empty());
    program.platform.Queue(InputEvent{InputEvent::Type::Quit});
    EXPECT_THROW(program.Wait(1), test::ProcessEnded);
    ASSERT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), page);
}

TEST(Printing, ARefusingPrinterStillShowsTheNoticeForThreeSeconds) {
    TestProgram program;
    program.Start();
    program.printer.refuse = true;
    program.TapKey(Key::P, true);
    program.Wait(Printing::kNoticeMs - 1);
    EXPECT_TRUE(program.controls().printingNotice.Visible());
    program.Wait(1);
    EXPECT_FALSE(program.controls().printingNotice.Visible());
    EXPECT_TRUE(program.printer.pages.empty());
    EXPECT_TRUE(ReadSavedPage(program));
}

// Where the page is saved, by what the program's MY_PICTURE and the user's data folder are.
enum class Beside { WritableFolder, ReadOnlyFolder, Missing, AFile };
enum class UserData { Missing, Folder, AFile, Unknown };
enum class SavedIn { Beside, UserFolder, Nowhere };
struct SaveCase {
    const char* name;
    Beside beside;
    UserData user;
    SavedIn savedIn;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Makes a folder one nobody can write into, root included: permission bits do not stop root, so
// root gets a read-only mount of it in a mount namespace of this test process's own, which ends
// with the process. Returns what went wrong, or nothing.
std::string MakeReadOnly(const std::string& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) return {};
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return std::string("mount: ") + std::strerror(errno);
    return {};
}

class PrintingSavesTo : public testing::TestWithParam<SaveCase> {};

TEST_P(PrintingSavesTo, TheFirstPlaceThatTakesThePageOrNowhere) {
    const SaveCase& c = GetParam();
    TestProgram program = c.user == UserData::Unknown ? TestProgram(TestProgram::WithoutUserData{}) : TestProgram();
    program.Start();
    const std::string beside = program.directory.File("MY_PICTURE");
    const std::string userData = program.directory.UserData();
    switch (c.beside) {
        case Beside::WritableFolder: break;
        case Beside::ReadOnlyFolder: ASSERT_EQ(MakeReadOnly(beside), ""); break;
        case Beside::Missing: fs::remove_all(beside); break;
        case Beside::AFile:
            fs::remove_all(beside);
            std::ofstream(beside) << "not a folder";
            break;
    }
    switch (c.user) {
        case UserData::Missing: break;
        case UserData::Folder: fs::create_directories(userData); break;
        case UserData::AFile: std::ofstream(userData) << "not a folder"; break;
        case UserData::Unknown: break;
    }
    const std::string inUserFolder = userData + "/crayon-garden/MY_PICTURE/01.GIF";
    TestProgram& f = program;
    const std::vector<Pixel> page = f.controls().canvas.ImagePixels();

    program.TapKey(Key::P, true);
    const bool noticeShown = f.controls().printingNotice.Visible();
    program.Wait(Printing::kNoticeMs);

    if (c.savedIn == SavedIn::Nowhere) {
        EXPECT_FALSE(noticeShown);
        EXPECT_TRUE(program.printer.pages.empty());
        EXPECT_EQ(f.controls().canvas.ImagePixels(), page);
        EXPECT_FALSE(fs::exists(inUserFolder));
        return;
    }
    const std::string saved = c.savedIn == SavedIn::Beside ? beside + "/01.GIF" : inUserFolder;
    const PictureRef bitmap = ReadBitmap(saved);
    ASSERT_TRUE(bitmap) << "no bitmap at " << saved;
    EXPECT_EQ(Rgb24(bitmap->pixels), page);
    EXPECT_EQ(fs::exists(inUserFolder), c.savedIn == SavedIn::UserFolder);
    EXPECT_EQ(ResolvePath(f.controls().canvas.PicturePath()), ResolvePath(saved));
    // The notice and the page follow either way.
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(f.controls().printingNotice.Visible());
    ASSERT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(Rgb24(program.printer.pages[0].pixels), page);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, PrintingSavesTo,
    testing::Values(SaveCase{"BesideTheProgram", Beside::WritableFolder, UserData::Missing, SavedIn::Beside},
                    SaveCase{"UserFolderMadeWhenBesideIsMissing", Beside::Missing, UserData::Missing, SavedIn::UserFolder},
                    SaveCase{"UserFolderWhenBesideIsReadOnly", Beside::ReadOnlyFolder, UserData::Missing, SavedIn::UserFolder},
                    SaveCase{"UserFolderWhenBesideIsAFile", Beside::AFile, UserData::Folder, SavedIn::UserFolder},
                    SaveCase{"NowhereWhenNeitherTakesIt", Beside::AFile, UserData::AFile, SavedIn::Nowhere},
                    SaveCase{"NowhereWithoutBesideOrAKnownUserFolder", Beside::Missing, UserData::Unknown, SavedIn::Nowhere}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cg
