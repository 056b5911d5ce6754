// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

/* Synthetic pointer and keyboard input for a KWin Wayland session, through
 * its fake-input protocol (granted to every client when KWin runs with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
 *
 * Stays running and reads one command a line on stdin:
 *   move X Y      the pointer to X, Y in screen coordinates
 *   click         the left button, pressed and released where the pointer is
 *   key NAMES     X key names as xdotool takes them, each a chord such as
 *                 "alt+h" or "ctrl+a", pressed and released one after another
 *   down NAME     a key held down; up NAME lets it go
 *   type TEXT     each character of TEXT, with Shift where the keymap needs it
 * and answers "ok" once KWin has taken the events, or "error: ..." (the line
 * is then ignored). Keys are found in the seat's keymap when the compositor
 * offers one, else in the default evdev "us" keymap, which KWin uses too.
 */

#define _GNU_SOURCE
#include <errno.h>
#include <linux/input-event-codes.h>
#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wchar.h>
#include <xkbcommon/xkbcommon.h>

#include "fake-input-client-protocol.h"

static struct wl_display* display;
static struct org_kde_kwin_fake_input* fake;
static struct wl_seat* seat;
static struct xkb_context* context;
static struct xkb_keymap* keymap;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
    fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
  else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

// The seat's keymap, when it has a keyboard: the one KWin translates our keys with.
static void keyboard_keymap(void* data, struct wl_keyboard* keyboard, uint32_t format, int32_t fd, uint32_t size) {
  (void)data, (void)keyboard;
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
    char* text = mmap(NULL, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      struct xkb_keymap* offered = xkb_keymap_new_from_string(context, text, XKB_KEYMAP_FORMAT_TEXT_V1, 0);
      munmap(text, size);
      if (offered) {
        xkb_keymap_unref(keymap);
        keymap = offered;
      }
    }
  }
  close(fd);
}

static void keyboard_enter(void* data, struct wl_keyboard* keyboard, uint32_t serial, struct wl_surface* surface,
                           struct wl_array* keys) {
  (void)data, (void)keyboard, (void)serial, (void)surface, (void)keys;
}

static void keyboard_leave(void* data, struct wl_keyboard* keyboard, uint32_t serial, struct wl_surface* surface) {
  (void)data, (void)keyboard, (void)serial, (void)surface;
}

static void keyboard_key(void* data, struct wl_keyboard* keyboard, uint32_t serial, uint32_t time, uint32_t key,
                         uint32_t state) {
  (void)data, (void)keyboard, (void)serial, (void)time, (void)key, (void)state;
}

static void keyboard_modifiers(void* data, struct wl_keyboard* keyboard, uint32_t serial, uint32_t depressed,
                               uint32_t latched, uint32_t locked, uint32_t group) {
  (void)data, (void)keyboard, (void)serial, (void)depressed, (void)latched, (void)locked, (void)group;
}

// Bound at version 1: no repeat information comes.
static const struct wl_keyboard_listener keyboard_listener = {.keymap = keyboard_keymap,
                                                              .enter = keyboard_enter,
                                                              .leave = keyboard_leave,
                                                              .key = keyboard_key,
                                                              .modifiers = keyboard_modifiers};

static void seat_capabilities(void* data, struct wl_seat* which, uint32_t capabilities) {
  (void)data;
  if (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) {
    struct wl_keyboard* keyboard = wl_seat_get_keyboard(which);
    wl_keyboard_add_listener(keyboard, &keyboard_listener, NULL);
  }
}

static const struct wl_seat_listener seat_listener = {.capabilities = seat_capabilities};

static void pause_briefly(void) {
  struct timespec pause = {0, 15 * 1000 * 1000};
  nanosleep(&pause, NULL);
}

// Sends what is queued and waits until KWin has handled it.
static int settle(void) { return wl_display_roundtrip(display) < 0 ? -1 : 0; }

struct stroke {
  uint32_t code;  // evdev
  int shifted;
};

// The key that gives `symbol`, plain or with Shift, in the first layout.
static int find_key(xkb_keysym_t symbol, struct stroke* stroke) {
  for (int level = 0; level < 2; ++level) {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); ++code) {
      const xkb_keysym_t* symbols;
      int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &symbols);
      for (int i = 0; i < count; ++i) {
        if (symbols[i] == symbol) {
          stroke->code = code - 8;
          stroke->shifted = level == 1;
          return 0;
        }
      }
    }
  }
  return -1;
}

static xkb_keysym_t symbol_named(const char* name) {
  static const struct {
    const char *alias, *name;
  } aliases[] = {{"alt", "Alt_L"},     {"ctrl", "Control_L"}, {"control", "Control_L"},
                 {"shift", "Shift_L"}, {"super", "Super_L"},  {"meta", "Meta_L"}};
  for (size_t i = 0; i < sizeof aliases / sizeof aliases[0]; ++i)
    if (strcasecmp(name, aliases[i].alias) == 0) name = aliases[i].name;
  xkb_keysym_t symbol = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
  if (symbol == XKB_KEY_NoSymbol) symbol = xkb_keysym_from_name(name, XKB_KEYSYM_CASE_INSENSITIVE);
  return symbol;
}

static void press(uint32_t code, int down) {
  org_kde_kwin_fake_input_keyboard_key(fake, code,
                                       down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

static int stroke(const struct stroke* key, int down) {
  if (key->shifted && down) press(KEY_LEFTSHIFT, 1);
  press(key->code, down);
  if (key->shifted && !down) press(KEY_LEFTSHIFT, 0);
  return settle();
}

// A chord such as "ctrl+shift+Tab": each part down in turn, then up in reverse.
static const char* chord(char* names) {
  struct stroke keys[8];
  int count = 0;
  for (char* part = strtok(names, "+"); part; part = strtok(NULL, "+")) {
    xkb_keysym_t symbol = symbol_named(part);
    if (count == 8) return "too many keys at once";
    if (symbol == XKB_KEY_NoSymbol || find_key(symbol, &keys[count]) < 0) return "no such key";
    ++count;
  }
  if (count == 0) return "no key";
  for (int i = 0; i < count; ++i)
    if (stroke(&keys[i], 1) < 0) return "the compositor went away";
  pause_briefly();
  for (int i = count - 1; i >= 0; --i)
    if (stroke(&keys[i], 0) < 0) return "the compositor went away";
  pause_briefly();
  return NULL;
}

static const char* single(const char* name, int down) {
  struct stroke key;
  xkb_keysym_t symbol = symbol_named(name);
  if (symbol == XKB_KEY_NoSymbol || find_key(symbol, &key) < 0) return "no such key";
  return stroke(&key, down) < 0 ? "the compositor went away" : NULL;
}

static const char* type_text(const char* text) {
  mbstate_t state;
  memset(&state, 0, sizeof state);
  size_t length = strlen(text);
  while (length > 0) {
    wchar_t character;
    size_t used = mbrtowc(&character, text, length, &state);
    if (used == (size_t)-1 || used == (size_t)-2) return "not UTF-8 text";
    text += used, length -= used;
    struct stroke key;
    if (find_key(xkb_utf32_to_keysym((uint32_t)character), &key) < 0) return "a character that no key gives";
    if (stroke(&key, 1) < 0 || stroke(&key, 0) < 0) return "the compositor went away";
    pause_briefly();
  }
  return NULL;
}

static const char* command(char* line) {
  char* rest = strchr(line, ' ');
  if (rest)
    *rest++ = '\0';
  else
    rest = line + strlen(line);
  if (strcmp(line, "move") == 0) {
    double x, y;
    if (sscanf(rest, "%lf %lf", &x, &y) != 2) return "move wants X Y";
    org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
    return settle() < 0 ? "the compositor went away" : NULL;
  }
  if (strcmp(line, "click") == 0) {
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    if (settle() < 0) return "the compositor went away";
    pause_briefly();
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    return settle() < 0 ? "the compositor went away" : NULL;
  }
  if (strcmp(line, "key") == 0) {
    for (char* names = strtok_r(rest, " ", &rest); names; names = strtok_r(NULL, " ", &rest)) {
      const char* error = chord(names);
      if (error) return error;
    }
    return NULL;
  }
  if (strcmp(line, "down") == 0 || strcmp(line, "up") == 0) return single(rest, line[0] == 'd');
  if (strcmp(line, "type") == 0) return type_text(rest);
  return "unknown command";
}

int main(void) {
  // Text arrives as UTF-8 whatever the environment's locale says.
  if (!setlocale(LC_CTYPE, "C.UTF-8")) setlocale(LC_CTYPE, "");

  display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kwin_input: no Wayland display\n");
    return 1;
  }
  context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  struct xkb_rule_names defaults = {0};
  keymap = xkb_keymap_new_from_names(context, &defaults, 0);
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!fake) {
    fprintf(stderr, "kwin_input: the compositor offers no fake input\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fake, "Brindle desktop checks", "synthetic input for tests");
  if (seat) {
    wl_seat_add_listener(seat, &seat_listener, NULL);
    wl_display_roundtrip(display);  // capabilities
    wl_display_roundtrip(display);  // the keymap
  }
  if (!keymap) {
    fprintf(stderr, "kwin_input: no keymap\n");
    return 1;
  }

  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) >= 0) {
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
    const char* error = command(line);
    if (error)
      printf("error: %s\n", error);
    else
      printf("ok\n");
    fflush(stdout);
    if (wl_display_get_error(display)) return 1;
  }
  free(line);
  wl_display_disconnect(display);
  return 0;
}
