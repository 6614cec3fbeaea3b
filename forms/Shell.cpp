#include "forms/Shell.h"

#include <QDesktopServices>
#include <QDir>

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
    QUrl url(address, QUrl::TolerantMode);
    if (!address.isEmpty() && !url.isValid()) return ShellError{url.errorString(), 5};
    // The shell opened "www.example.org" and files named without a scheme as well: an
    // existing file becomes a local file, anything else a web address.
    if (!address.isEmpty() && url.scheme().isEmpty())
        url = QUrl::fromUserInput(address, QDir::currentPath());
    // The shell's own failure to open is not reported, only a failure to ask it.
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
    return std::nullopt;
}

}  // namespace forms
