#pragma once

#include <QString>

namespace countdown {

// A message to the speaker is one line of plain text of at most this many characters.
inline constexpr int MessageLength = 120;

// Why the text cannot be a message (empty, too long, a line break or another control
// character), as a short phrase; empty when it can.
QString messageFault(const QString& text);

}  // namespace countdown
