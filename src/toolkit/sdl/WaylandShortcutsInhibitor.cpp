#include "toolkit/sdl/WaylandShortcutsInhibitor.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "keyboard-shortcuts-inhibit-unstable-v1-client-protocol.h"
#endif

namespace cg {

#if defined(SDL_VIDEO_DRIVER_WAYLAND)

struct WaylandShortcutsInhibitor::Wayland {
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
    wl_seat* seat = nullptr;
    zwp_keyboard_shortcuts_inhibit_manager_v1* manager = nullptr;
    zwp_keyboard_shortcuts_inhibitor_v1* inhibitor = nullptr;
    bool active = false;
    std::function<void()> answered;

    ~Wayland() {
        Withdraw();
        if (manager != nullptr) zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(manager);
        if (seat != nullptr) wl_seat_destroy(seat);
        wl_display_flush(display);
    }

    void Request() {
        if (manager == nullptr || seat == nullptr || inhibitor != nullptr) return;
        inhibitor = zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(manager, surface, seat);
        zwp_keyboard_shortcuts_inhibitor_v1_add_listener(inhibitor, &kInhibitorListener, this);
        wl_display_flush(display);
    }

    void Withdraw() {
        if (inhibitor == nullptr) return;
        zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor);
        inhibitor = nullptr;
        active = false;
        wl_display_flush(display);
    }

    static void Answer(void* data, zwp_keyboard_shortcuts_inhibitor_v1*, bool honoured) {
        auto* self = static_cast<Wayland*>(data);
        self->active = honoured;
        self->answered();
    }
    static void Active(void* data, zwp_keyboard_shortcuts_inhibitor_v1* inhibitor) { Answer(data, inhibitor, true); }
    static void Inactive(void* data, zwp_keyboard_shortcuts_inhibitor_v1* inhibitor) { Answer(data, inhibitor, false); }
    static constexpr zwp_keyboard_shortcuts_inhibitor_v1_listener kInhibitorListener{&Active, &Inactive};

    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
        auto* self = static_cast<Wayland*>(data);
        if (std::strcmp(interface, zwp_keyboard_shortcuts_inhibit_manager_v1_interface.name) == 0 && self->manager == nullptr) {
            self->manager = static_cast<zwp_keyboard_shortcuts_inhibit_manager_v1*>(
                wl_registry_bind(registry, name, &zwp_keyboard_shortcuts_inhibit_manager_v1_interface, 1));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && self->seat == nullptr) {
            // The first seat: SDL's, on a desktop with one. Only named in the request, never listened to.
            self->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        }
    }
    static void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener{&Global, &GlobalRemoved};
};

std::unique_ptr<WaylandShortcutsInhibitor> WaylandShortcutsInhibitor::For(SDL_Window* window, std::function<void()> answered) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    auto wayland = std::make_unique<Wayland>();
    wayland->display = info.info.wl.display;
    wayland->surface = info.info.wl.surface;
    wayland->answered = std::move(answered);
    // The globals are listed on a queue of this object's own, so the round trip that waits for
    // them dispatches nothing of SDL's; what is bound then moves to SDL's queue, where SDL's
    // pump dispatches the answers.
    wl_event_queue* queue = wl_display_create_queue(wayland->display);
    wl_registry* registry = wl_display_get_registry(wayland->display);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(registry), queue);
    wl_registry_add_listener(registry, &Wayland::kRegistryListener, wayland.get());
    wl_display_roundtrip_queue(wayland->display, queue);
    wl_registry_destroy(registry);
    if (wayland->manager != nullptr) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wayland->manager), nullptr);
    if (wayland->seat != nullptr) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wayland->seat), nullptr);
    wl_event_queue_destroy(queue);
    return std::unique_ptr<WaylandShortcutsInhibitor>(new WaylandShortcutsInhibitor(std::move(wayland)));
}

void WaylandShortcutsInhibitor::Hold(bool wanted) {
    if (wanted) wayland_->Request();
    else wayland_->Withdraw();
}

void WaylandShortcutsInhibitor::AskAgain() {
    if (wayland_->inhibitor == nullptr || wayland_->active) return;
    wayland_->Withdraw();
    wayland_->Request();
}

bool WaylandShortcutsInhibitor::Active() const { return wayland_->active; }

#else

struct WaylandShortcutsInhibitor::Wayland {};
std::unique_ptr<WaylandShortcutsInhibitor> WaylandShortcutsInhibitor::For(SDL_Window*, std::function<void()>) { return nullptr; }
void WaylandShortcutsInhibitor::Hold(bool) {}
void WaylandShortcutsInhibitor::AskAgain() {}
bool WaylandShortcutsInhibitor::Active() const { return false; }

#endif

WaylandShortcutsInhibitor::WaylandShortcutsInhibitor(std::unique_ptr<Wayland> wayland) : wayland_(std::move(wayland)) {}
WaylandShortcutsInhibitor::~WaylandShortcutsInhibitor() = default;

}  // namespace cg
