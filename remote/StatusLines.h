#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What --status prints, from the running timer's properties on the bus.
namespace remote {

// One property of the running timer by its bus name, or nothing when it did not give it.
using PropertyReader = std::function<std::optional<QString>(const char* name)>;

// The lines as printed, each plain text (the web lines stay one entry of several lines); nothing
// when the timer did not say how it stands.
std::optional<QStringList> statusLines(const PropertyReader& property);

}  // namespace remote
