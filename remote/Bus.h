#pragma once

#include <QString>

// Where the running timer of a settings folder answers on the session bus.
namespace remote {

inline constexpr const char* ObjectPath = "/Timer";
inline constexpr const char* Interface = "org.vandrelix.Timer";

// The bus name of the timer in that folder: the interface's name followed by a hash of the
// folder's canonical path, so two copies in two folders are two timers, and a path's
// characters never have to fit the rules of bus names.
QString serviceName(const QString& programFolder);

}  // namespace remote
