#include "main/Application.h"

#include <unistd.h>

#include "assets/AssetCheck.h"
#include "canvas/Canvas.h"
#include "system/Shell.h"
#include "toolkit/PathResolver.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Catalogue.h"

namespace cg {
namespace {

// How long the title card and then the scene are given before the program goes on.
constexpr std::uint64_t kTitleCardMs = 3000;
constexpr std::uint64_t kSettleMs = 3000;

Controls Built(Window& window, const std::filesystem::path& programDirectory) {
    Canvas* page = nullptr;
    BuildControls(window, programDirectory, [&page](Window& into, const std::string& name) -> Control& {
        page = &AddCanvas(into, name);
        return *page;
    });
    if (page == nullptr) throw ToolkitError("the layout has no canvas");
    return Controls(window, *page);
}

}  // namespace

Application::Application(Services services)
    : services_(services),
      folders_(services.applicationDirectory, services.userDataDirectory),
      window_(services.platform),
      controls_(Built(window_, services.applicationDirectory)),
      overlays_([this](bool frozen) { screens_.SetFrozen(screens_.Current(), frozen); }),
      words_(window_, services.typefaces, services.settings.language, services.applicationDirectory, services.shownWords),
      quietTimer_(window_, services.audio),
      keyboardLock_(window_),
      shortcutsNotice_(window_, controls_.desktopShortcutsNotice, overlays_, services.settings.kiosk),
      touchGuardNotice_(window_, controls_.touchGuardNotice, overlays_,
                        services.gestureGuard ? *services.gestureGuard : noGestureGuard_, services.settings.kiosk),
      history_(controls_.canvas),
      keptPages_(controls_.canvas, writer_, services.settings.keepPictures ? services.settings.picturesFolder : std::string(),
                 services.wallClock),
      soundEffects_(services.sound, folders_, controls_.soundButton),
      music_(services.music, folders_, controls_.musicButton, controls_.musicRepeatTimer),
      palette_(controls_.swatches, folders_, soundEffects_),
      screens_(window_, controls_, folders_),
      gallery_(controls_, folders_,
               {.showing = [this] { return screens_.Current() == Screen::Gallery; },
                .enter = [this] { OpenTheGallery(); },
                .putPageOnCanvas = [this](int page) { PutPageOnCanvas(page); },
                .leave = [this] { LeaveTheGallery(); }}),
      checkpoint_(controls_.canvas, [this] { return gallery_.CurrentPage(); }, [this] { return keptPages_.Known(); }, controls_.checkpointTimer,
                  writer_, services.stateDirectory),
      undo_(controls_.undoButton, history_, soundEffects_, folders_),
      grownUpCheck_(window_, controls_, folders_, overlays_),
      exitPrompt_(controls_, folders_, overlays_, [this] { OnYes(); }),
      aboutPanel_(window_, controls_, overlays_, grownUpCheck_, services.shell, folders_, services_.settings.kiosk),
      tools_(window_, controls_, folders_, history_, [this] { return palette_.CurrentColour(); }, soundEffects_),
      wipe_(window_, controls_, history_, keptPages_, folders_, soundEffects_, [this] { return gallery_.CurrentPage(); }),
      printing_(window_, controls_, overlays_, services.printer, folders_, {services_.settings.printing, services_.settings.secondsBetweenPrints}),
      shortcuts_(window_, controls_,
                 {.print = [this] { printing_.PrintPage(); },
                  .exitPrompt = [this] { exitPrompt_.Show(); },
                  .aboutPanel = [this] { aboutPanel_.Show(); },
                  .undo = [this] { undo_.TakeBack(); },
                  .redo = [this] { undo_.BringBack(); }}) {
    window_.Unload = [this] { OnUnload(); };
    // Taking back a change of page brings back the page the eraser returns to, too.
    history_.TrackPage([this] { return gallery_.CurrentPage(); }, [this](int page) { gallery_.SetCurrentPage(page); });
    // The pointer over the bare background (or a control out of use) puts the crayons and the
    // gallery's lit thumbnail back; the buttons go back by themselves as the pointer leaves them.
    window_.MouseMove = [this](MouseButtons, float, float) {
        palette_.ShowAtRest();
        if (screens_.Current() == Screen::Gallery) gallery_.PutLitThumbnailBack();
    };
    keptPages_.PageShown(gallery_.CurrentPage());
    // The desktop asks to close: whatever a grown-up answers, the page in progress is safe first
    // (a log-out that follows may not wait for the answer).
    window_.CloseRequest = [this, ask = std::move(window_.CloseRequest)] {
        checkpoint_.WriteNow();
        if (ask) ask();
    };
    // The display gone (the session ended under the program): the page is kept and the page in
    // progress noted before the process ends.
    services_.platform.DisplayLost = [this] {
        KeepThePage();
        checkpoint_.WriteNow();
    };
}

Application::~Application() { services_.platform.DisplayLost = nullptr; }

void Application::Start() {
    Trap("start-up", [&] {
        // A desktop that refuses the lock is no reason not to start.
        keyboardLock_.Install();
        if (::chdir(ResolvePath(folders_.Program()).c_str()) != 0) throw ToolkitError("cannot enter " + folders_.Program().string());
        // The window stays out of sight behind the title card. A companion that cannot be started
        // is no reason to leave the child without the book, so start-up goes on.
        window_.SetVisible(false);
        Trap("title card", [&] { services_.shell.StartProgram(folders_.Asset(asset::kTitleCardProgram)); });
        window_.Pause(kTitleCardMs);
        window_.SetVisible(true);
        CheckAssets();
        if (window_.Ended()) return;
        RestoreThePageInProgress();
        displayTaken_ = true;
        services_.platform.EnterFullScreen();
        if (services_.settings.musicAtStart) music_.SwitchOn();
        window_.Pause(kSettleMs);
    });
}

void Application::OpenTheGallery() {
    screens_.HideMainScreen();
    screens_.ShowGalleryFrame();
    screens_.SetCurrent(Screen::Gallery);
}

// A new page is one step of the canvas's history, and the page left behind is kept first.
void Application::PutPageOnCanvas(int page) {
    const CanvasChange newPage(history_);
    keptPages_.Leaving();
    controls_.canvas.SetPicture(folders_.LoadAsset(asset::Page(page)));
    gallery_.SetCurrentPage(page);
    keptPages_.PageShown(page);
}

void Application::LeaveTheGallery() {
    screens_.SetCurrent(Screen::Main);
    screens_.HideGalleryScreen();
    screens_.ShowMainScreen();
}

// A damaged installation ends the program with status 1 before the child sees the book.
void Application::CheckAssets() {
    const AssetCheckResult result = CheckAssetFiles(folders_.Program());
    if (result.kind == AssetCheckResult::Kind::AllMatch) return;
    if (result.kind == AssetCheckResult::Kind::Mismatch) {
        music_.StopIfPlaying();
        keyboardLock_.Remove();
    }
    End(1);
}

// After an ending that was not "yes", the book opens on the page the child was colouring.
void Application::RestoreThePageInProgress() {
    const std::optional<PageState> state = checkpoint_.Restore();
    if (!state) return;
    auto picture = std::make_shared<Picture>(Canvas::kWidth, Canvas::kHeight);
    picture->pixels = state->pixels;
    controls_.canvas.SetPicture(picture);
    gallery_.SetCurrentPage(state->page);
    keptPages_.PageRestored(state->page, state->kept);
}

void Application::Quit() {
    checkpoint_.Forget();
    KeepThePage();
    music_.StopIfPlaying();
    Trap("leaving full screen", [&] {
        if (!displayTaken_) throw ToolkitError("no display to give back");
        services_.platform.LeaveFullScreen();
        window_.UnloadWindow();
    });
    keyboardLock_.Remove();
    End(0);
}

void Application::End(int status) {
    if (!exitStatus_) exitStatus_ = status;
    window_.EndLoop();
    // A page asked for just before the end is not lost with its notice.
    printing_.PrintWaitingPages();
}

// Where the family asked for it (a child's own kiosk session, say), "yes" is a grown-up's door too.
void Application::OnYes() {
    if (services_.settings.exitCheck) grownUpCheck_.Ask([this] { Quit(); });
    else Quit();
}

// The page on the canvas is kept like any page the child leaves, and on disk before the program
// ends.
void Application::KeepThePage() {
    keptPages_.Leaving();
    writer_.Finish();
}

void Application::OnUnload() {
    printing_.PrintWaitingPages();
    KeepThePage();
    checkpoint_.WriteNow();
    keyboardLock_.Remove();
    music_.CloseDown();
    quietTimer_.CloseDevice();
}

int Application::Run() {
    Start();
    if (!window_.Ended()) window_.SetVisible(true);
    window_.Run();
    return exitStatus_.value_or(0);
}

}  // namespace cg
