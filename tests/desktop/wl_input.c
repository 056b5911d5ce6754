// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

/* A pointer and a keyboard for a wlroots compositor that has no input devices
 * of its own. Says "ready" once it has them, then reads one command a line on
 * stdin and answers "ok" once the compositor has taken the events in (or
 * "error: ..." and carries on):
 *
 *   move X Y        pointer to X,Y of the output (absolute)
 *   press | release | click      the left button
 *   key NAME        press and release a key: a keysym name such as Return,
 *                   asterisk, q or Q, with modifiers before it as in alt+h,
 *                   ctrl+shift+Tab
 *   down NAME | up NAME          hold or let go of one key (e.g. Alt_L)
 *   type TEXT       the rest of the line, a key a character
 *
 * Usage: wl_input [WIDTH HEIGHT]   (the output's size; 1280x1024 unless given)
 *
 * One pointer and one keyboard serve the whole run: a keyboard made anew for
 * each call loses its first key while clients take in its keymap. */

#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

struct input {
  struct wl_display* display;
  struct wl_seat* seat;
  struct zwlr_virtual_pointer_manager_v1* pointer_manager;
  struct zwp_virtual_keyboard_manager_v1* keyboard_manager;
  struct zwlr_virtual_pointer_v1* pointer;
  struct zwp_virtual_keyboard_v1* keyboard;
  struct xkb_keymap* keymap;
  struct xkb_state* state;
  xkb_mod_mask_t depressed, latched, locked;
  xkb_layout_index_t group;
  xkb_keycode_t shift; /* Shift_L, for the characters on a key's second level */
  uint32_t width, height;
};

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  struct input* in = data;
  (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && !in->seat)
    in->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    in->pointer_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
    in->keyboard_manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

/* The keycode that gives `sym` in the first layout, and whether it needs Shift. */
static bool find_key(struct input* in, xkb_keysym_t sym, xkb_keycode_t* code, bool* shifted) {
  for (int level = 0; level < 2; ++level) {
    for (xkb_keycode_t k = xkb_keymap_min_keycode(in->keymap); k <= xkb_keymap_max_keycode(in->keymap); ++k) {
      const xkb_keysym_t* syms;
      int count = xkb_keymap_key_get_syms_by_level(in->keymap, k, 0, level, &syms);
      for (int i = 0; i < count; ++i) {
        if (syms[i] == sym) {
          *code = k;
          *shifted = level == 1;
          return true;
        }
      }
    }
  }
  return false;
}

static bool send_keymap(struct input* in) {
  struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  struct xkb_rule_names names = {.layout = "us"};
  if (!context) return false;
  in->keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  xkb_context_unref(context);
  if (!in->keymap) return false;
  in->state = xkb_state_new(in->keymap);
  bool unused;
  if (!find_key(in, XKB_KEY_Shift_L, &in->shift, &unused)) return false;
  char* text = xkb_keymap_get_as_string(in->keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  size_t size = strlen(text) + 1;
  int fd = memfd_create("keymap", MFD_CLOEXEC);
  bool written = fd >= 0 && write(fd, text, size) == (ssize_t)size;
  free(text);
  if (written) zwp_virtual_keyboard_v1_keymap(in->keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
  if (fd >= 0) close(fd);
  return written;
}

/* Sends a key's change, then the modifiers it leaves, as a real keyboard's driver would. */
static void send_key(struct input* in, xkb_keycode_t code, bool down) {
  zwp_virtual_keyboard_v1_key(in->keyboard, now_ms(), code - 8,
                              down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  xkb_state_update_key(in->state, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
  xkb_mod_mask_t depressed = xkb_state_serialize_mods(in->state, XKB_STATE_MODS_DEPRESSED);
  xkb_mod_mask_t latched = xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LATCHED);
  xkb_mod_mask_t locked = xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LOCKED);
  xkb_layout_index_t group = xkb_state_serialize_layout(in->state, XKB_STATE_LAYOUT_EFFECTIVE);
  if (depressed != in->depressed || latched != in->latched || locked != in->locked || group != in->group) {
    in->depressed = depressed, in->latched = latched, in->locked = locked, in->group = group;
    zwp_virtual_keyboard_v1_modifiers(in->keyboard, depressed, latched, locked, group);
  }
  /* Each change reaches the compositor before the next, so no client sees two in one batch. */
  wl_display_roundtrip(in->display);
}

static xkb_keysym_t keysym_named(const char* name) {
  static const struct {
    const char *alias, *name;
  } aliases[] = {{"alt", "Alt_L"},     {"ctrl", "Control_L"}, {"control", "Control_L"},
                 {"shift", "Shift_L"}, {"super", "Super_L"},  {"meta", "Meta_L"}};
  for (size_t i = 0; i < sizeof aliases / sizeof *aliases; ++i)
    if (strcasecmp(name, aliases[i].alias) == 0) name = aliases[i].name;
  xkb_keysym_t sym = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
  return sym != XKB_KEY_NoSymbol ? sym : xkb_keysym_from_name(name, XKB_KEYSYM_CASE_INSENSITIVE);
}

static const char* key_by_sym(struct input* in, xkb_keysym_t sym, int direction) {
  xkb_keycode_t code;
  bool shifted;
  if (sym == XKB_KEY_NoSymbol || !find_key(in, sym, &code, &shifted)) return "no such key";
  if (direction >= 0) {
    if (shifted) send_key(in, in->shift, true);
    send_key(in, code, true);
  }
  if (direction <= 0) {
    send_key(in, code, false);
    if (shifted) send_key(in, in->shift, false);
  }
  return NULL;
}

/* "alt+ctrl+x": holds each modifier, presses the last key, lets go in reverse. */
static const char* key_combo(struct input* in, char* combo) {
  xkb_keysym_t held[8];
  size_t count = 0;
  const char* error = NULL;
  for (char* part = strtok(combo, "+"); part; part = strtok(NULL, "+")) {
    if (count == sizeof held / sizeof *held) return "too many keys";
    held[count++] = keysym_named(part);
  }
  if (count == 0) return "no key given";
  size_t pressed = 0;
  while (pressed + 1 < count && !(error = key_by_sym(in, held[pressed], +1))) ++pressed;
  if (!error) error = key_by_sym(in, held[count - 1], 0);
  while (pressed > 0) key_by_sym(in, held[--pressed], -1);
  return error;
}

/* The next character of UTF-8 `*text`, which it steps past. */
static uint32_t next_character(const char** text) {
  uint32_t c = (unsigned char)*(*text)++;
  int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
  c &= more ? 0x3f >> more : 0x7f;
  for (; more > 0 && (**text & 0xc0) == 0x80; --more) c = c << 6 | (*(*text)++ & 0x3f);
  return c;
}

static const char* type_text(struct input* in, const char* text) {
  xkb_keycode_t code;
  bool shifted;
  /* All or nothing: a character without a key types none of the text. */
  for (const char* at = text; *at;)
    if (!find_key(in, xkb_utf32_to_keysym(next_character(&at)), &code, &shifted)) return "a character has no key";
  while (*text) key_by_sym(in, xkb_utf32_to_keysym(next_character(&text)), 0);
  return NULL;
}

static void send_button(struct input* in, bool down) {
  zwlr_virtual_pointer_v1_button(in->pointer, now_ms(), BTN_LEFT,
                                 down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(in->pointer);
  wl_display_roundtrip(in->display);
}

static const char* run(struct input* in, char* line) {
  char* argument = strchr(line, ' ');
  if (argument) *argument++ = '\0';
  if (strcmp(line, "move") == 0) {
    unsigned x, y;
    if (!argument || sscanf(argument, "%u %u", &x, &y) != 2 || x >= in->width || y >= in->height)
      return "move X Y, within the output";
    /* Xwayland drops a button pressed after the pointer enters one of its windows until the pointer has
       moved inside it: the pointer enters at the place, then steps a pixel aside and back. */
    unsigned aside = x + 1 < in->width ? x + 1 : x - 1;
    unsigned path[][2] = {{x, y}, {aside, y}, {x, y}};
    for (size_t i = 0; i < sizeof path / sizeof *path; ++i) {
      zwlr_virtual_pointer_v1_motion_absolute(in->pointer, now_ms(), path[i][0], path[i][1], in->width, in->height);
      zwlr_virtual_pointer_v1_frame(in->pointer);
      wl_display_roundtrip(in->display);
    }
  } else if (strcmp(line, "press") == 0 || strcmp(line, "click") == 0) {
    send_button(in, true);
    if (strcmp(line, "click") == 0) send_button(in, false);
  } else if (strcmp(line, "release") == 0) {
    send_button(in, false);
  } else if (strcmp(line, "key") == 0 && argument) {
    return key_combo(in, argument);
  } else if ((strcmp(line, "down") == 0 || strcmp(line, "up") == 0) && argument) {
    return key_by_sym(in, keysym_named(argument), line[0] == 'd' ? +1 : -1);
  } else if (strcmp(line, "type") == 0) {
    return type_text(in, argument ? argument : "");
  } else {
    return "unknown command";
  }
  return NULL;
}

int main(int argc, char** argv) {
  struct input in = {.width = 1280, .height = 1024};
  if (argc == 3) {
    in.width = (uint32_t)strtoul(argv[1], NULL, 10);
    in.height = (uint32_t)strtoul(argv[2], NULL, 10);
  }
  if (!in.width || !in.height || (argc != 1 && argc != 3)) {
    fprintf(stderr, "usage: %s [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  in.display = wl_display_connect(NULL);
  if (!in.display) {
    fprintf(stderr, "wl_input: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(in.display);
  wl_registry_add_listener(registry, &registry_listener, &in);
  wl_display_roundtrip(in.display);
  if (!in.seat || !in.pointer_manager || !in.keyboard_manager) {
    fprintf(stderr, "wl_input: the compositor offers no seat or no virtual pointer and keyboard\n");
    return 1;
  }
  in.pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointer_manager, in.seat);
  in.keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(in.keyboard_manager, in.seat);
  if (!send_keymap(&in)) {
    fprintf(stderr, "wl_input: could not make a keymap\n");
    return 1;
  }
  if (wl_display_roundtrip(in.display) < 0) {
    fprintf(stderr, "wl_input: the compositor refused the devices\n");
    return 1;
  }
  printf("ready\n");
  fflush(stdout);

  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) >= 0) {
    if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
    const char* error = run(&in, line);
    if (wl_display_roundtrip(in.display) < 0) {
      fprintf(stderr, "wl_input: lost the compositor\n");
      return 1;
    }
    if (error)
      printf("error: %s\n", error);
    else
      printf("ok\n");
    fflush(stdout);
  }
  free(line);
  zwp_virtual_keyboard_v1_destroy(in.keyboard);
  zwlr_virtual_pointer_v1_destroy(in.pointer);
  xkb_state_unref(in.state);
  xkb_keymap_unref(in.keymap);
  wl_display_roundtrip(in.display);
  wl_display_disconnect(in.display);
  return 0;
}
