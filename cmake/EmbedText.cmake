# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Script mode: writes a C++ header holding the text of INPUT, its `--` comment
# lines and blank lines left out, as the constexpr string SYMBOL in NAMESPACE.
#   cmake -DINPUT=<file> -DOUTPUT=<header> -DSYMBOL=<name> -DNAMESPACE=<ns> -P EmbedText.cmake
file(READ "${INPUT}" text)
string(REGEX REPLACE "(^|\n)--[^\n]*" "\\1" text "${text}")
string(REGEX REPLACE "\n\n+" "\n" text "${text}")
string(REGEX REPLACE "^\n+" "" text "${text}")
if(text MATCHES "\\)text\"")
  message(FATAL_ERROR "${INPUT} holds the end mark of a raw string: )text\"")
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT "// Generated from @INPUT@ at build time: edit that file.
#pragma once

namespace @NAMESPACE@ {

inline constexpr char @SYMBOL@[] = R\"text(@text@)text\";

}  // namespace @NAMESPACE@
")
