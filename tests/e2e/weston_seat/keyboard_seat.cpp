// A weston module that gives the compositor one seat with a keyboard. The
// headless backend has no input devices, so no window would ever take the
// keyboard focus, be activated or receive the clipboard; with this seat the
// desktop shell activates each new window as a desktop does.
//
//   weston --backend=headless-backend.so --modules=/path/to/pg-keyboard-seat.so

#include <new>

extern "C" {
#include <libweston/libweston.h>

// Exported by libweston for its backends; its headers keep them private.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_release(struct weston_seat* seat);
}

namespace {

struct KeyboardSeat {
  weston_seat seat;
  wl_listener compositorDestroyed;
};

void Release(wl_listener* listener, void*) {
  KeyboardSeat* owner = wl_container_of(listener, owner, compositorDestroyed);
  wl_list_remove(&owner->compositorDestroyed.link);
  weston_seat_release(&owner->seat);
  delete owner;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char**) {
  auto* owner = new (std::nothrow) KeyboardSeat{};
  if (owner == nullptr) return -1;
  weston_seat_init(&owner->seat, compositor, "seat0");
  // The compositor's default keymap (from xkb-data) is enough.
  if (weston_seat_init_keyboard(&owner->seat, nullptr) < 0) {
    weston_seat_release(&owner->seat);
    delete owner;
    return -1;
  }
  owner->compositorDestroyed.notify = Release;
  wl_signal_add(&compositor->destroy_signal, &owner->compositorDestroyed);
  return 0;
}
