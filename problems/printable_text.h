// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hissan {

// Text from a file or another program as it may be shown in a message:
// control characters, DEL and bytes that are not UTF-8 written as \xNN, so
// that they can neither steer a terminal nor cut the message short.
std::string printable(std::string_view text);

}  // namespace hissan
