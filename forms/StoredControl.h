#pragma once

#include "forms/PropertyBag.h"

#include <QFont>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace forms {

// One custom control as a window stores it: its place on its parent in twips and the
// property bag it is loaded from.
struct StoredControl {
    double left = 0, top = 0, width = 0, height = 0;
    PropertyBag properties;
};

// A bag from a window's stored entries (lower-case keys; colours as decimal numbers with
// red in the low byte).
PropertyBag storedBag(std::initializer_list<std::pair<const char*, QVariant>> entries);

// A font as a window names it.
QFont windowFont(const QString& family, double points, bool bold = false, bool underline = false);
// A stored font entry.
QVariant storedFont(const char* family, double points, bool bold = false, bool underline = false);

// Creates the control on its parent at its stored place and loads its properties.
template <typename Control>
Control* loadControl(QWidget* parent, const StoredControl& stored) {
    auto* control = new Control(parent);
    control->Move(stored.left, stored.top, stored.width, stored.height);
    control->Load(stored.properties);
    return control;
}

}  // namespace forms
