// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of a sanitized build, so that the build's own art
// generator, the tests and a game started by hand all run with the same
// options; the environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still
// overrides them.

extern "C" {

// Undefined behaviour is already fatal (-fno-sanitize-recover); say where it was.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "suppressions=" BRINDLE_LSAN_SUPPRESSIONS; }
}
