#include "support/TestProgram.h"

#include <stdlib.h>
#include <sys/mount.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace cg::test {

ProgramDirectory::ProgramDirectory(Assets assets) {
    std::string pattern = (fs::temp_directory_path() / "crayon-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    path_ = root_ + "/Colouring Book";
    fs::create_directories(path_ + "/MY_PICTURE");
    for (const char* folder : {"PICTURE", "SOUND", "MUSIC", "DESIGN", "locale"}) {
        const fs::path from = fs::path(CG_BIN_DIR) / folder;
        if (!fs::exists(from)) continue;
        if (assets == Assets::Linked)
            fs::create_directory_symlink(from, fs::path(path_) / folder);
        else
            fs::copy(from, fs::path(path_) / folder, fs::copy_options::recursive);
    }
}

ProgramDirectory::~ProgramDirectory() {
    std::error_code ignored;
    // A test run as root makes MY_PICTURE read-only by mounting it so; the folder goes with it.
    ::umount2((path_ + "/MY_PICTURE").c_str(), MNT_DETACH);
    fs::permissions(path_ + "/MY_PICTURE", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

// Kept pictures are named by a date that only the test's clock moves, so a minute never turns
// between two steps of a test by chance.
TestProgram::TestProgram(ProgramDirectory::Assets assets, Settings settings, std::string stateDirectory) : directory(assets) {
    constexpr std::time_t kTestDate = 1796468400;  // 2026-12-05 11:00 UTC
    app = std::make_unique<Application>(Services{platform, sound, music, printer, shell, directory.Path(), directory.UserData(), nullptr,
                                                 settings, std::move(stateDirectory),
                                                 [this] { return kTestDate + std::time_t(platform.NowMs() / 1000); }, &gestureGuard});
}

TestProgram::TestProgram(WithoutUserData) {
    app = std::make_unique<Application>(Services{platform, sound, music, printer, shell, directory.Path(), ""});
}

TestProgram::TestProgram(WithSoundDevice)
    : audioDriver(std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", "dummy")),
      device(std::make_unique<AudioDevice>()),
      mixer(std::make_unique<MixerSoundPlayer>(*device)) {
    app = std::make_unique<Application>(Services{platform, *mixer, music, printer, shell, directory.Path(), directory.UserData(), device.get()});
}

TestProgram::TestProgram(WithWords, Settings settings) : typefaces(std::make_unique<TtfTypefaces>()) {
    Services services{platform, sound, music, printer, shell, directory.Path(), directory.UserData(), nullptr, std::move(settings)};
    services.typefaces = typefaces.get();
    app = std::make_unique<Application>(services);
}

TestProgram::~TestProgram() = default;

void TestProgram::Start() {
    app->Start();
    ThrowIfEnded();
}

void TestProgram::ThrowIfEnded() {
    if (window().Ended()) throw ProcessEnded{app->ExitStatus().value_or(0)};
}

void TestProgram::Dispatch(const InputEvent& event) {
    window().Dispatch(event);
    ThrowIfEnded();
}

void TestProgram::MoveTo(float x, float y, MouseButtons held) {
    InputEvent e{InputEvent::Type::MouseMove, x, y};
    e.buttons = held;
    Dispatch(e);
}

void TestProgram::Press(float x, float y, MouseButton button) {
    InputEvent e{InputEvent::Type::MouseDown, x, y};
    e.button = button;
    Dispatch(e);
}

void TestProgram::Release(float x, float y, MouseButton button) {
    InputEvent e{InputEvent::Type::MouseUp, x, y};
    e.button = button;
    Dispatch(e);
}

void TestProgram::Touch(TouchPointer::Phase phase, std::int64_t finger, float x, float y) {
    InputEvent e;
    e.type = InputEvent::Type::Touch;
    e.touch = phase;
    e.finger = finger;
    e.x = x;
    e.y = y;
    Dispatch(e);
}

void TestProgram::Click(float x, float y) {
    MoveTo(x, y);
    Press(x, y);
    Release(x, y);
}

void TestProgram::ClickOn(const Control& control) {
    Click(control.Left() + float(control.Width()) / 2, control.Top() + float(control.Height()) / 2);
}

void TestProgram::MoveOver(const Control& control) {
    MoveTo(control.Left() + float(control.Width()) / 2, control.Top() + float(control.Height()) / 2);
}

void TestProgram::SendKey(Key key, bool down) { Dispatch(MakeKey(key, down)); }

InputEvent TestProgram::MakeKey(Key key, bool down) {
    const struct {
        Key key;
        Modifier modifier;
    } modifierKeys[] = {{Key::Shift, Modifier::Shift}, {Key::Ctrl, Modifier::Ctrl}, {Key::Alt, Modifier::Alt}};
    for (const auto& m : modifierKeys)
        if (m.key == key) modifiersHeld_ = down ? modifiersHeld_.With(m.modifier) : modifiersHeld_.Without(m.modifier);
    InputEvent e{InputEvent::Type::Key};
    e.key = KeyEvent{key, down, modifiersHeld_};
    return e;
}

void TestProgram::TapKey(Key key, bool ctrl) {
    // The clock moves on; what is queued stays queued.
    if (ctrl) platform.now += Shortcuts::kQuietBeforeChordMs;
    if (ctrl) SendKey(Key::Ctrl, true);
    SendKey(key, true);
    SendKey(key, false);
    if (ctrl) SendKey(Key::Ctrl, false);
}

std::vector<int> TestProgram::GrownUpQuestion() const {
    std::vector<int> numbers;
    for (const Control* box : controls().grownUpQuestion) {
        const std::string path = box->PicturePath();
        const std::size_t at = path.rfind("KEY");
        if (at != std::string::npos && at + 3 < path.size() && std::isdigit(static_cast<unsigned char>(path[at + 3])))
            numbers.push_back(path[at + 3] - '0');
    }
    if (numbers.size() != 2) numbers.clear();
    return numbers;
}

bool TestProgram::PassGrownUpCheck() {
    if (!controls().grownUpCheck.Visible()) return false;
    const std::vector<int> question = GrownUpQuestion();
    if (question.empty()) return false;
    const int answer = question[0] * question[1];
    TapKey(RowDigitKey(answer / 10));
    TapKey(RowDigitKey(answer % 10));
    return true;
}

void TestProgram::Wait(std::uint64_t ms) {
    const std::uint64_t until = platform.now + ms;
    while (platform.now < until) {
        window().ProcessEvents(until);
        ThrowIfEnded();
    }
}

}  // namespace cg::test
