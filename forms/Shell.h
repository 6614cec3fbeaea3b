#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace forms {

// Hands an address to the user's registered program ("open"), without waiting for it.
// No value when the open could not even be attempted, with the reason and a number.
struct ShellError {
    QString description;
    int number = 0;
};
std::optional<ShellError> ShellOpen(const QString& address);

// Tests replace the opener so that nothing is really opened; empty restores the real one.
void setShellOpener(std::function<bool(const QUrl&)> opener);

}  // namespace forms
