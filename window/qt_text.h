// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts are UTF-8 views; Qt's widgets take QString.

#include <QString>
#include <string_view>

namespace hissan {

inline QString qtText(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace hissan
