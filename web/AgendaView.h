#pragma once

#include <QJsonObject>
#include <QString>

namespace countdown {
class Rundown;
}

// The agenda as the page shows it: its segments with their planned and actual times, the one
// the countdown is, and how far the agenda runs over or under.
namespace web {

// GET /agenda and the live stream's agenda event: every segment (its number from 1, title,
// planned, note, and its runs, each with started, ended while it is not running, actual and
// over/under, or "running" in place of ended), "current" on the one the countdown is, the
// segment's number as "current" at the top, and the agenda's "overUnder". Empty with no agenda.
QJsonObject agendaJson(const countdown::Rundown& rundown);

}  // namespace web
