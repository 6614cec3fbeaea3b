#include "forms/Shell.h"

#include <QDesktopServices>

namespace forms {

namespace {

std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> o;
    return o;
}

}  // namespace

void setShellOpener(std::function<bool(const QUrl&)> o) {
    opener() = std::move(o);
}

std::optional<ShellError> ShellOpen(const QString& address) {
    const QUrl url(address, QUrl::TolerantMode);
    if (!address.isEmpty() && !url.isValid()) return ShellError{url.errorString(), 5};
    // The shell's own failure to open is not reported, only a failure to ask it.
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
    return std::nullopt;
}

}  // namespace forms
